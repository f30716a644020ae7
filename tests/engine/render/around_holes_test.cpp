/*
 * Cuts polygons around rectangular holes and checks the pieces from three sides: none reaches into
 * a hole, their areas add up to what should remain, and each corner is one of the polygon's or
 * lies exactly on a line of a hole. `ForEach` hands over the pieces one by one, and `AreaOf`
 * measures them.
 */
#include "engine/render/around_holes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Piece = PiecesAroundHoles::Piece;

// The corners must fit the room that a `Piece` has; the largest polygon here has eight.
Piece Polygon(std::initializer_list<Vec2> corners) {
  Piece polygon;
  for (const Vec2& corner : corners) polygon.corners[polygon.count++] = corner;
  return polygon;
}

// The shoelace formula. The unit square adds 0, 1, 1 and 0, which halves to 1. The sign is kept,
// so a piece wound the other way takes away from the sum.
float AreaOf(const Piece& piece) {
  float twice = 0;
  for (size_t i = 0; i < piece.count; ++i) {
    const Vec2 from = piece.corners[i], to = piece.corners[(i + 1) % piece.count];
    twice += from.x * to.y - to.x * from.y;
  }
  return twice / 2;
}

TEST(PiecesAroundHoles, CoverThePolygonLessItsHolesOnceAndMeetExactlyOnTheHolesLines) {
  const Piece square = Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const Piece octagon =
      Polygon({{0.3f, 0}, {0.7f, 0}, {1, 0.3f}, {1, 0.7f}, {0.7f, 1}, {0.3f, 1}, {0, 0.7f}, {0, 0.3f}});
  struct Case {
    const char* what;
    Piece polygon;
    std::vector<Rect> holes;
    size_t pieces;
    float area;
  };
  // The octagon's corner runs along x + y = 1.7, so the hole from 0.8 on cuts off a triangle with
  // sides of 0.1: 0.82 - 0.005 = 0.815.
  const Case cases[] = {
      {"no hole", square, {}, 1, 1},
      {"a hole that it does not reach", square, {{2, 2, 1, 1}}, 1, 1},
      {"a window in the middle", square, {{0.25f, 0.25f, 0.5f, 0.5f}}, 4, 0.75f},
      {"a notch on one side", square, {{0.5f, 0.25f, 0.5f, 0.5f}}, 3, 0.75f},
      {"two windows side by side", square, {{0.1f, 0.2f, 0.3f, 0.6f}, {0.6f, 0.2f, 0.3f, 0.6f}}, 7, 0.64f},
      {"an octagon's corner", octagon, {{0.8f, 0.8f, 0.5f, 0.5f}}, 2, 0.815f},
      {"a hole over everything", square, {{-1, -1, 3, 3}}, 0, 0},
  };
  for (const Case& test : cases) {
    std::vector<Piece> pieces;
    PiecesAroundHoles::ForEach(test.polygon, test.holes,
                               [&](const Piece& piece) { pieces.push_back(piece); });
    EXPECT_EQ(pieces.size(), test.pieces) << test.what;
    float area = 0;
    for (const Piece& piece : pieces) {
      area += AreaOf(piece);
      Vec2 low = piece.corners[0], high = low;
      for (const Vec2& corner : piece.Corners()) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
      }
      for (const Rect& hole : test.holes) {
        // Strict comparisons, since a piece may share an edge with a hole.
        EXPECT_FALSE(low.x < hole.Max().x && hole.x < high.x && low.y < hole.Max().y && hole.y < high.y)
            << test.what << ": a piece reaches into a hole";
      }
      // Corners made by a cut lie on the hole's lines to the last bit, so that neighbours share them.
      for (const Vec2& corner : piece.Corners()) {
        const bool on_polygon =
            std::ranges::find(test.polygon.Corners(), corner) != test.polygon.Corners().end();
        const bool on_a_line = std::ranges::any_of(test.holes, [&](const Rect& hole) {
          return corner.x == hole.x || corner.x == hole.Max().x || corner.y == hole.y ||
                 corner.y == hole.Max().y;
        });
        EXPECT_TRUE(on_polygon || on_a_line) << test.what << ": " << corner.x << ", " << corner.y;
      }
    }
    // Pieces that overlap each other would make the sum too large, and a gap too small.
    EXPECT_NEAR(area, test.area, 1e-5f) << test.what;
  }
}

}  // namespace
}  // namespace engine
