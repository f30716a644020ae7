/*
 * Tests whether two shapes touch and how far a ray goes before it meets one. A shape is a ring of
 * points, which may have a hollow, or a single point with a radius, which makes a disc. Several
 * cases have overlapping bounds without touching, so comparing bounds would not be enough.
 */
#include "engine/physics/shape.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

Shape Box(float left, float bottom, float right, float top) {
  return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

Shape Disc(float x, float y, float radius) {
  return {{{x, y}}, radius};
}

/// Six wide and four high, with a hollow from x = 1 to 5 above y = 1. Wound clockwise.
const Shape kCup{{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {5, 1}, {5, 4}, {6, 4}, {6, 0}}};

TEST(Shape, Touches) {
  // The box at 1.001 stands a thousandth above the cup's floor and still counts as touching. The
  // disc off a corner is about 1.13 from (1, 1), more than its radius of 1. The two discs are 3
  // apart, just the sum of their radii.
  const struct {
    const char* what;
    Shape a, b;
    bool touch;
  } cases[] = {
      {"a box in the hollow", kCup, Box(2, 2, 4, 3), false},
      {"a box standing in the hollow", kCup, Box(2, 1.001f, 4, 3), true},
      {"a disc in the hollow", kCup, Disc(3, 3, 1.9f), false},
      {"a disc that reaches the walls", kCup, Disc(3, 3.5f, 2.1f), true},
      {"one wholly inside", kCup, Box(-1, -1, 7, 5), true},
      {"a cross, with no corner inside", Box(-3, -1, 3, 1), Box(-1, -3, 1, 3), true},
      {"side by side in one line", Box(0, 0, 1, 1), Box(1.1f, 0, 2, 1), false},
      {"a disc off a corner", Box(0, 0, 1, 1), Disc(1.8f, 1.8f, 1), false},
      {"a box inside a disc", Box(1, 1, 2, 2), Disc(0, 0, 5), true},
      {"two discs", Disc(0, 0, 1), Disc(3, 0, 2), true},
      {"a box scaled to nothing", Box(3, 3, 3, 3), Box(0, 0, 1, 1), false},
  };
  for (const auto& [what, a, b, touch] : cases) {
    // Asked both ways round, because the answer must not depend on which shape is the one inside.
    EXPECT_EQ(a.Touches(b), touch) << what;
    EXPECT_EQ(b.Touches(a), touch) << what;
  }
}

TEST(Shape, RayDistance) {
  const Vec2 down{0, -1};
  const Shape diamond{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  EXPECT_EQ(kCup.RayDistance({3, 10}, down), 9);
  EXPECT_EQ(kCup.RayDistance({2, 3}, {1, 0}), 3);
  // This start is inside the left wall, so the distance is 0.
  EXPECT_EQ(kCup.RayDistance({0.5f, 1}, down), 0);
  EXPECT_EQ(kCup.RayDistance({0, 10}, down), 6);
  EXPECT_EQ(kCup.RayDistance({3, -1}, down), std::nullopt);
  EXPECT_EQ(diamond.RayDistance({0, 3}, down), 2);
  // At x = 3 a disc of radius 5 reaches up to 4, as 25 - 9 = 16, so the ray travels 10 - 4 = 6.
  EXPECT_EQ(Disc(0, 0, 5).RayDistance({3, 10}, down), 6);
  EXPECT_EQ(Disc(0, 0, 5).RayDistance({3, -10}, down), std::nullopt);
}

}  // namespace
}  // namespace engine
