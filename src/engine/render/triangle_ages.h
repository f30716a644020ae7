#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Counts for how many pictures in a row each triangle has been drawn, a triangle being known by the sum of
/// all that it draws, so that what holds still can be told from what has only just come to rest.
class TriangleAges {
 public:
  /// Ages are counted up to this.
  static constexpr int kOldest = 255;

  /// Begins the next picture, of at most `triangles` triangles.
  void Begin(size_t triangles);
  /// Adds a triangle of the picture begun, and gives in how many pictures in a row it has been drawn, this
  /// one included.
  int Add(uint64_t sum);
  /// Takes every triangle to be new in the next picture.
  void Forget() {
    slots_.clear();
    last_.clear();
  }

 private:
  struct Slot {
    uint64_t sum;
    uint8_t age;  ///< 0 for an empty slot.
  };

  /// Open addresses, at most half full.
  static Slot& Find(std::vector<Slot>& slots, uint64_t sum);

  std::vector<Slot> slots_, last_;
};

}  // namespace engine
