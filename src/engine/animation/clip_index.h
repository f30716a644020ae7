#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Numbers for clips, found by a clip's address in a read or two: an open table, kept at most half full.
class ClipIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /// The number given to `clip`, or `kNone`.
  uint32_t Find(const AnimationClip* clip) const {
    if (entries_.empty() || !clip) return kNone;
    for (size_t place = Home(clip);; place = (place + 1) & (entries_.size() - 1)) {
      const Entry& entry = entries_[place];
      if (entry.clip == clip || !entry.clip) return entry.number;
    }
  }
  /// For a clip that has none yet.
  void Add(const AnimationClip* clip, uint32_t number) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    Place({clip, number});
    ++count_;
  }

 private:
  struct Entry {
    const AnimationClip* clip = nullptr;
    uint32_t number = kNone;
  };

  size_t Home(const AnimationClip* clip) const {
    return (reinterpret_cast<uintptr_t>(clip) * 0x9E3779B97F4A7C15u) >>
           (64 - std::countr_zero(entries_.size()));
  }
  void Place(Entry added) {
    size_t place = Home(added.clip);
    while (entries_[place].clip) place = (place + 1) & (entries_.size() - 1);
    entries_[place] = added;
  }
  void Grow() {
    std::vector<Entry> old(std::max<size_t>(8, 2 * entries_.size()));
    old.swap(entries_);
    for (const Entry& entry : old) {
      if (entry.clip) Place(entry);
    }
  }

  std::vector<Entry> entries_;  ///< A power of two of them.
  size_t count_ = 0;
};

}  // namespace engine
