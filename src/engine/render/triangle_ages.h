#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Counts for how many pictures in a row each triangle has been drawn, a triangle being known by the sum of
/// all that it draws, so that what holds still can be told from what has only just come to rest. A picture
/// is mostly drawn in the order of the last one, so each triangle is first looked for where the last
/// picture, read in step with this one, has come to; only one that is not there is looked up by its sum.
class TriangleAges {
 public:
  /// Ages are counted up to this.
  static constexpr int kOldest = 255;

  /// Begins the next picture.
  void Begin();
  /// Adds a triangle of the picture begun, and gives in how many pictures in a row it has been drawn, this
  /// one included.
  int Add(uint64_t sum);
  /// Whether the picture begun holds a triangle of the same sum as the last picture's triangle `index`, in
  /// the order drawn. Ask it once the picture's triangles are all added.
  bool HoldsLast(size_t index);
  /// Takes every triangle to be new in the next picture.
  void Forget();
  /// Keeps no more room than pictures like the last one need.
  void GiveBackSpareRoom();

 private:
  struct Slot {
    uint64_t sum;
    uint32_t first;  ///< Where in the picture the sum is first drawn.
    uint8_t age;     ///< 0 for an empty slot.
  };
  /// A picture's triangles in the order drawn, and a table of their sums.
  struct Picture {
    std::vector<uint64_t> sums;
    std::vector<uint8_t> ages;
    /// Open addresses, at most half full, made when first looked in, as most pictures need few lookups.
    std::vector<Slot> slots;

    /// The slot of `sum`, or the empty one where it would go.
    const Slot& Find(uint64_t sum);
    size_t SlotOf(uint64_t sum) const;
  };

  Picture now_, last_;
  /// Which of the last picture's triangles this one is known to hold.
  std::vector<uint8_t> held_;
  /// The last picture's triangle that the next one added is first looked for in.
  size_t next_ = 0;
};

}  // namespace engine
