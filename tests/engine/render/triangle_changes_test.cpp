/*
 * These tests give TriangleChanges one picture after another, each as a list of sums and boxes in
 * drawing order. A picture runs from Begin through an Add for each triangle to Finish, which gives
 * the boxes that differ from the picture before. Add itself returns for how many pictures in a row
 * the triangle has been drawn.
 */
#include "engine/render/triangle_changes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A triangle by its sum, and a box that tells it apart.
struct Triangle {
  uint64_t sum;
  PixelBox box;
};

// Gives one whole picture and returns its changed boxes by left edge and then top, so that
// expectations need not follow the order in which Finish reports them. The expected lists below
// must be in that sorted order.
std::vector<PixelBox> Changes(TriangleChanges& changes, const std::vector<Triangle>& picture) {
  changes.Begin();
  for (const Triangle& triangle : picture) changes.Add(triangle.sum, triangle.box);
  const auto changed = changes.Finish();
  std::vector<PixelBox> boxes(changed.begin(), changed.end());
  std::ranges::sort(boxes, {}, [](const PixelBox& box) { return std::tuple(box.x0, box.y0); });
  return boxes;
}

TEST(TriangleChangesTest, FindsTheTrianglesAddedRemovedChangedOrDrawnInAnotherOrder) {
  // a_nudged and b_half share a box with another triangle but not its sum, so only the sum can
  // tell them apart. The empty box of offscreen has nothing to redraw.
  const Triangle a{11, {0, 0, 10, 10}}, b{22, {20, 0, 30, 10}}, c{33, {40, 0, 50, 10}},
      d{44, {60, 0, 70, 10}}, a_moved{55, {1, 0, 11, 10}}, a_nudged{66, a.box}, b_half{77, b.box},
      offscreen{88, {}};
  const std::vector<Triangle> before{a, b, c, d};
  struct Case {
    const char* change;
    std::vector<Triangle> after;
    std::vector<PixelBox> changed;
  };
  // Order counts because a later triangle is painted over an earlier one: swapping b and c reports
  // both, though neither changed itself.
  const Case cases[] = {
      {"nothing", before, {}},
      {"moved", {a_moved, b, c, d}, {a.box, a_moved.box}},
      {"removed", {a, b, d}, {c.box}},
      {"added", {a, b, c, d, a_moved}, {a_moved.box}},
      {"two swapped", {a, c, b, d}, {b.box, c.box}},
      {"one drawn last", {b, c, d, a}, {a.box, b.box, c.box, d.box}},
      {"drawn twice", {a, b, b, c, d}, {b.box}},
      {"moved within its box", {a_nudged, b, c, d}, {a.box}},
      {"added beside a triangle of the same box", {a, b, b_half, c, d}, {b.box}},
      {"added off the screen", {a, b, c, d, offscreen}, {}},
  };
  for (const Case& test : cases) {
    TriangleChanges changes;
    // The first picture only sets what the next is compared with, so its result is dropped.
    Changes(changes, before);
    EXPECT_EQ(Changes(changes, test.after), test.changed) << test.change;
    EXPECT_EQ(Changes(changes, test.after), std::vector<PixelBox>{}) << test.change << ", and then kept";
  }
}

TEST(TriangleChangesTest, CountsInHowManyPicturesInARowEachTriangleIsDrawn) {
  const PixelBox box{0, 0, 10, 10};
  TriangleChanges changes;
  const auto ages = [&](const std::vector<uint64_t>& sums) {
    changes.Begin();
    std::vector<int> got;
    for (const uint64_t sum : sums) got.push_back(changes.Add(sum, box));
    changes.Finish();
    return got;
  };
  EXPECT_EQ(ages({1, 2}), (std::vector<int>{1, 1}));
  EXPECT_EQ(ages({2, 1, 3}), (std::vector<int>{2, 2, 1})) << "in another order, and one added";
  EXPECT_EQ(ages({3, 3, 2}), (std::vector<int>{2, 2, 3})) << "drawn twice, as old as the first time";
  // Triangle 1 was missing from the picture before and starts again at 1. Triangle 3 goes from 2
  // to 3, as being drawn twice in one picture counted once.
  EXPECT_EQ(ages({1, 2, 3}), (std::vector<int>{1, 4, 3})) << "gone for a picture, and then new";
  EXPECT_EQ(ages({1, 4, 2, 3}), (std::vector<int>{2, 1, 5, 4})) << "one put in between";
  EXPECT_EQ(ages({1, 3}), (std::vector<int>{3, 5})) << "two taken out";
  changes.Forget();
  EXPECT_EQ(ages({1, 2}), (std::vector<int>{1, 1})) << "forgotten";
  // Uncapped, the age would be kOldest + 7: one from the picture after Forget, kOldest + 5 from
  // the loop and one from the last call.
  for (int picture = 0; picture < TriangleAges::kOldest + 5; ++picture) ages({1});
  EXPECT_EQ(ages({1}), std::vector<int>{TriangleAges::kOldest}) << "no older than the oldest";
}

}  // namespace
}  // namespace engine
