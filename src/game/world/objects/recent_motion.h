#pragma once

#include <numeric>
#include <vector>

namespace game {

/// The last few samples of a finger's motion, which give a fling its power.
class RecentMotion {
 public:
  explicit RecentMotion(size_t length) : length_(length) { samples_.reserve(length); }

  void Add(float sample) {
    if (samples_.size() == length_) samples_.erase(samples_.begin());
    samples_.push_back(sample);
  }
  void Fill(float sample) { samples_.assign(samples_.size(), sample); }
  void Clear() { samples_.clear(); }
  /// Counts the samples that are missing as standing still.
  void PadWithRest() { samples_.resize(length_); }
  float Average() const {
    return samples_.empty() ? 0 : std::accumulate(samples_.begin(), samples_.end(), 0.f) / samples_.size();
  }

 private:
  size_t length_;
  std::vector<float> samples_;
};

}  // namespace game
