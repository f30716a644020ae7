/*
 * Builds ribbons and filled outlines from scene data, checks the vertices, indices, uvs and
 * colours of their meshes, and then checks the plane geometry helpers directly. The Figures tests
 * write a component and its corner children as YAML, load them and read the mesh from the figure's
 * renderer. Child order is outline order, so moving or adding children between two reads shows
 * what a figure follows. One test also renders both kinds and samples pixels.
 */
#include "library/ui/mesh/color_polygon_ex.h"
#include "library/ui/mesh/line_on_transforms_ex.h"
#include "library/util/geometry/hermite.h"
#include "library/util/geometry/polygon_triangulator_2d.h"
#include "library/util/geometry/vectors.h"
#include "tests/support/picture_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using tests::IsNear;
using tests::LooksLike;
using Points = std::vector<Vec2>;

// A ribbon runs from the second point to the last but one, here x = 0 to 10; the two outer points
// only shape its ends.
const Points kStraight{{-5, 0}, {0, 0}, {5, 0}, {10, 0}, {15, 0}};
const Points kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

class Figures : public tests::PictureTest {
 protected:
  /// A figure whose children stand at `points`. The objects From and To are there for a gradient.
  Handle<SceneObject> Figure(std::string_view component, const Points& points) {
    std::string corners;
    for (size_t i = 0; i < points.size(); ++i)
      corners += fmt::format("P{}: {{position: [{}, {}]}}, ", i, points[i].x, points[i].y);
    return Make(
               fmt::format("children: {{From: {{}}, To: {{position: [1, 0]}}, It: {{{}, children: {{{}}}}}}}",
                           component, corners))
        ->Find("It");
  }
  // The reference points into the renderer, so it may be used only while the figure exists.
  static const Mesh& MeshOf(Handle<SceneObject> figure) { return figure->GetComponent<MeshRenderer>()->mesh; }
};

TEST_F(Figures, ARibbonIsBuiltRowByRow) {
  const Mesh& mesh =
      MeshOf(Figure(R"(LineOnTransformsEx: {m_HermitePointsCount: 2, m_Width: 1, m_WidthSubdivisions: 1,
      m_SegmentsFrom: 1, m_FlipY: true, m_UvLockEnd: true, m_UseAlphaGradient: true, m_AlphaCurve: {0: 0, 1: 1}})",
                    kStraight));
  // One subdivision makes rows of three vertices. Two steps per span would put rows at x = 0, 2.5,
  // 5, 7.5 and 10, and m_SegmentsFrom drops the first, so 4 × 3 = 12. The 3 gaps between rows hold
  // 2 quads of 6 indices, 36 together.
  ASSERT_THAT(mesh.vertices, SizeIs(12));
  EXPECT_THAT(mesh.triangles, SizeIs(36));
  EXPECT_THAT(std::span(mesh.triangles).first(6), ElementsAre(0, 1, 3, 1, 4, 3));
  EXPECT_THAT(mesh.vertices.front(), IsNear(Vec3(2.5f, -1, 0)));
  EXPECT_THAT(mesh.vertices.back(), IsNear(Vec3(10, 1, 0)));
  EXPECT_THAT(mesh.uvs[1], IsNear(Vec2(0.25f, 0.5f)));
  EXPECT_THAT(mesh.uvs.back(), IsNear(Vec2(1, 0)));
  EXPECT_EQ(Vec2(mesh.colors.front().a, mesh.colors.back().a), Vec2(0, 1));

  const Mesh& stretched =
      MeshOf(Figure("LineOnTransformsEx: {m_HermitePointsCount: 1, m_WrapUvs: false, m_FlipX: true, "
                    "m_RotateXY: true, m_UvMul: 2}",
                    kStraight));
  EXPECT_THAT(stretched.uvs.back(), IsNear(Vec2(1, -2)));
}

TEST_F(Figures, ARibbonThatCannotBeDrawnIsEmpty) {
  // One step per span gives this line only three rows, so a start at 3 leaves nothing to draw.
  for (const char* fields :
       {"", "m_HermitePointsCount: 1, m_SegmentsFrom: 3", "m_HermitePointsCount: 1, m_SegmentsFrom: -1"}) {
    EXPECT_THAT(MeshOf(Figure(fmt::format("LineOnTransformsEx: {{{}}}", fields), kStraight)).vertices,
                IsEmpty())
        << fields;
  }
  const auto line = Figure("LineOnTransformsEx: {m_HermitePointsCount: 3, m_Material: {texture: white}}",
                           {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(line->GetComponent<MeshRenderer>()->LocalBounds()->Size(), Vec2());
}

TEST_F(Figures, APlayingFigureFollowsOnlyWhatItIsToldAndAPreviewEverything) {
  const auto line = Figure(
      "LineOnTransformsEx: {m_HermitePointsCount: 1, m_Width: 1, m_AutoRebuilding: "
      "[InputVertexPositionsUpdate]}",
      kStraight);
  // This makes a right angle at child 2, which stands at (5, 0). Only position updates are listed
  // in m_AutoRebuilding, so the new colour and the sixth child must not show after the step.
  line->Child(3).SetPosition({5, 5, 0});
  line->GetComponent<LineOnTransformsEx>()->SetColor(Color::Black());
  Make("position: [9, 9]", line);
  Step();
  ASSERT_THAT(MeshOf(line).vertices, SizeIs(6));
  EXPECT_THAT(MeshOf(line).vertices[2], IsNear(Vec3(5, 0, 0))) << "a right angle pinches the ribbon";
  EXPECT_EQ(MeshOf(line).colors[0], Color::White());

  // Outside play mode the list no longer limits what is followed: the sixth child adds a fourth
  // row of two, and the colour changes without a step.
  Engine::SetPlaying(false);
  line->GetComponent<LineOnTransformsEx>()->Refresh();
  EXPECT_THAT(MeshOf(line).vertices, SizeIs(8));
  line->GetComponent<LineOnTransformsEx>()->SetColor({1, 0, 0});
  EXPECT_THAT(MeshOf(line).colors[0], LooksLike("#FF0000"));
}

TEST_F(Figures, APolygonHasAFadingBorderAndAGradientThatCanBeTurnedRound) {
  const auto polygon =
      Figure(R"(ColorPolygonEx: {m_CCW: true, m_Width: 0.5, m_Color: "#FF0000", m_ColorTo: "#0000FF",
      m_UseGradient: true, m_From: From, m_To: To, m_AutoRebuilding: [ColorUpdate]})",
             kSquare);
  const Mesh& mesh = MeshOf(polygon);
  EXPECT_THAT(mesh.triangles, SizeIs(6 + 24));
  // Vertices come in groups of four, one per corner, and the third group is the outer edge of the
  // border. Vertex 8 is therefore corner 0 moved out by 0.5 on both axes, with that corner's red
  // at zero alpha.
  EXPECT_THAT(mesh.vertices[8], IsNear(Vec3(-0.5f, -0.5f, 0)));
  EXPECT_THAT(mesh.colors[1], LooksLike("#0000FF"));
  EXPECT_THAT(mesh.colors[8], LooksLike("#FF000000"));
  Step();
  polygon->GetComponent<ColorPolygonEx>()->SetColors({0, 0, 1}, {1, 0, 0});
  EXPECT_THAT(mesh.colors[1], LooksLike("#FF0000"));

  // The outline folds straight back at its ends, where the offset edges are parallel and never
  // cross. Such a corner moves by exactly the width, 0.5, while a square's corner moves by 0.5 ×
  // √2.
  const Mesh& spike = MeshOf(Figure("ColorPolygonEx: {m_Width: 0.5}", {{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_NEAR(glm::length(spike.vertices[6]), 0.5f, 1e-5);
}

TEST_F(Figures, BothAreDrawn) {
  Make(R"({tag: MainCamera, position: [1, 1, -10], Camera: {orthographic_size: 3, background: "#FFFFFF"}})");
  const auto blob =
      Figure(R"(TransformPolygonRounderEx: {}, ColorPolygonEx: {m_CCW: true, m_Width: 0.2, m_Color: "#FF9EB8",
      m_ColorTo: "#FFC845", m_UseGradient: true, m_From: From, m_To: To})",
             {{-2, 0}, {2, 0}, {2, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
  // The polygon is not told to follow any change, so it must be rebuilt after Round has changed
  // its corner children.
  blob->GetComponent<TransformPolygonRounderEx>()->Round();
  blob->GetComponent<ColorPolygonEx>()->FullRebuild();
  EXPECT_EQ(blob->Child(11).Name(), "11");
  Figure(R"(LineOnTransformsEx: {m_HermitePointsCount: 12, m_Width: 0.15, m_Color: "#3080FF"})",
         {{2, -2}, {3, -1}, {5, 0}, {3, 2}, {5, 3}, {6, 4}});
  Shoot("figures");
  EXPECT_THAT(At(-1.5f, 2), LooksLike("#FF9EB8"));
  EXPECT_THAT(At(1, 2.5f), LooksLike("#FFFFFF"));
  EXPECT_THAT(At(4, 1), LooksLike("#3080FF"));
}

// Sums unsigned triangle areas, so the result does not depend on the winding of the triangles. The
// sign helper returns twice the area, hence the division. The outline needs at least three points,
// because the subtraction in the count check is unsigned.
float TriangulatedArea(const std::vector<Vec3>& outline) {
  const std::vector<int> indices = PolygonTriangulator2D(outline).TriangulateCopy();
  EXPECT_EQ(indices.size(), 3 * (outline.size() - 2));
  float area = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    area += std::abs(Segments::PointInTriangleSign(outline[indices[i]], outline[indices[i + 1]],
                                                   outline[indices[i + 2]])) /
            2;
  }
  return area;
}

TEST(Geometry, OutlinesAreCoveredExactlyInEitherDirection) {
  // An L of 4 × 1 plus 1 × 2 = 6, counter-clockwise at first. Its inward corner (1, 1) is listed
  // first, where no ear can be cut.
  std::vector<Vec3> shape{{1, 1, 0}, {1, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 1, 0}};
  for (const bool clockwise : {false, true}) {
    EXPECT_EQ(Vectors::IsCW(shape), clockwise);
    EXPECT_EQ(TriangulatedArea(shape), 6);
    std::ranges::reverse(shape);
  }
  shape.clear();
  for (int i = 0; i < 3400; ++i) shape.emplace_back(Vectors::Rotate({1, 0}, 360.f * i / 3400), 0);
  EXPECT_NEAR(TriangulatedArea(shape), kPi, 1e-3);
}

TEST(Geometry, SegmentsMeetAndMiss) {
  // The nearest point is the end (2, 0), √(3² + 4²) = 5 away. Proc is not clamped to the segment:
  // 5 / 2 = 2.5.
  const auto beyond = Segments::PointDistanceToSegment({0, 0}, {2, 0}, {5, 4});
  EXPECT_EQ(Vec4(beyond.Position, beyond.Distance, beyond.Proc), Vec4(2, 0, 5, 2.5f));
  EXPECT_EQ(Segments::PointDistanceToSegmentSqr({1, 1}, {1, 1}, {1, 3}).Distance, 4);
  EXPECT_EQ(Segments::SegmentToSegmentIntersection({0, 0}, {4, 0}, {1, -3}, {1, 0}).Position, Vec2(1, 0));
  EXPECT_FALSE(Segments::SegmentToSegmentIntersection({0, 0}, {4, 0}, {1, 1}, {1, 2}).Intersects);
  EXPECT_FALSE(Segments::SegmentToSegmentIntersection({0, 0}, {4, 0}, {1, 0}, {2, 0}).Intersects);
  EXPECT_TRUE(Segments::PointInTriangle({1, 1}, {0, 0}, {2, 0}, {0, 2}));
  EXPECT_FALSE(Segments::PointInTriangle({1, 1.1f}, {0, 0}, {2, 0}, {0, 2}));
}

TEST(Geometry, AnglesRoundingAndPacking) {
  EXPECT_EQ(Vectors::GetAngleDifference(350, 10), 20);
  EXPECT_EQ(Vectors::GetAngleDifference(10, -10), -20);
  EXPECT_EQ(Vectors::ValidateAngle180(270), -90);
  EXPECT_FLOAT_EQ(Vectors::Angle({1, 0}), 90);
  EXPECT_THAT(Vectors::LimitVector(Vec2(6, 8), 5), IsNear(Vec2(3, 4)));
  EXPECT_EQ(float3(Vec3(0.0625f, 0.1875f, 0)).ToString(), "float3(0.062, 0.188, 0)");
  // The last two arguments weight the slopes: 1 × 0.375 + 2 × 0.125 = 0.625 at the value 1, and 2
  // × 0.375 + 0 × 0.125 = 0.75 at the value 3. Halfway, the curve is the mean 2 plus an eighth of
  // their difference.
  EXPECT_FLOAT_EQ(Hermite::Hermite0123(0.f, 1.f, 3.f, 3.f, 0.5f, 0.5f, 0.5f), 2 + (0.625f - 0.75f) / 8);
  EXPECT_EQ(ColorConverter::Convert(Color{2, 0.5f, 0, 0.25f}), 0x40FF8000u);
  EXPECT_THAT(ColorConverter::Convert(0x40FF8000u), LooksLike("#FF800040"));
}

}  // namespace
}  // namespace library
