#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// A set of small indices, a bit each, that is walked in rising order: a few out of many can be visited in
/// the order of all without reading the rest.
class IndexSet {
 public:
  static constexpr size_t kNone = SIZE_MAX;

  void Insert(size_t index) {
    if (index / 64 >= words_.size()) words_.resize(index / 64 + 1);
    words_[index / 64] |= Bit(index);
  }
  void Erase(size_t index) {
    if (index / 64 < words_.size()) words_[index / 64] &= ~Bit(index);
  }
  /// The least index in the set from `from` on, or `kNone`.
  size_t Next(size_t from) const {
    for (size_t word = from / 64; word < words_.size(); ++word) {
      const uint64_t bits = words_[word] & (word == from / 64 ? ~uint64_t{0} << from % 64 : ~uint64_t{0});
      if (bits) return word * 64 + std::countr_zero(bits);
    }
    return kNone;
  }

 private:
  static uint64_t Bit(size_t index) { return uint64_t{1} << index % 64; }

  std::vector<uint64_t> words_;
};

}  // namespace engine
