/*
 * Checks small behaviours of clinic props and the shapes that some of them build. The first group
 * runs in a world, where fingers press and drag things, objects are switched off and on as when a
 * floor is left, and time is advanced. The second needs only a scene: it builds meshes and lines
 * from child objects that serve as corners, and compares points, triangles and areas.
 */
#include "engine/math/triangulation.h"
#include "engine/platform/calendar.h"
#include "game/props/clinic/behaviours/ambient.h"
#include "game/props/clinic/behaviours/dispensers.h"
#include "game/props/clinic/behaviours/lines.h"
#include "game/props/clinic/behaviours/meshes.h"
#include "game/world/lasting_routine.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using tests::IsNear;
using Behaviours = tests::WorldTest;
using Meshes = tests::SceneTest;

// A unit square, listed counterclockwise from the origin. Both components find their corners by
// the children's names.
constexpr std::string_view kSquare = R"(
children: {A: {position: [0, 0]}, B: {position: [1, 0]}, C: {position: [1, 1]}, D: {position: [0, 1]}}
PolygonBuilding: {m_GroundVertexes: [A, B, C, D]}
CreateCube: {m_GroundVertexes: [A, B, C, D]})";

// Writes through the pointer after each wait, so the counter must outlive the routine.
Routine CountSeconds(int* count) {
  while (*count < 4) {
    co_await Seconds(1);
    ++*count;
  }
}

TEST_F(Behaviours, ALastingRoutineWaitsForItsFloorAndThenResumesOrFinishes) {
  using enum LastingRoutine::OnReturn;
  for (const auto& [on_return, expected] : {std::pair(Resume, 2), std::pair(Finish, 4)}) {
    const Thing prop = Put("PriceObject: {}");
    int count = 0;
    LastingRoutine counting;
    counting.Start(prop->ComponentAt(0), CountSeconds(&count), on_return);
    Advance(1.5f);
    prop->SetActive(false);
    // The 5 s away add nothing to the 1 reached after 1.5 s. On return Resume gets just the
    // pending second, giving 2, while Finish runs through to 4 within one step.
    Advance(5);
    EXPECT_EQ(count, 1);
    prop->SetActive(true);
    Step();
    EXPECT_EQ(count, expected);
    EXPECT_EQ(counting.IsRunning(), on_return == Resume);
  }
}

TEST_F(Behaviours, OneTooManyDestroysTheOldestEvenUnderAFinger) {
  const Thing shelf =
      Put("{position: [22, 0], ObjectInstanceLimiter: {m_MaxCount: 1}, children: {Cup: {template: "
          "base/dispensed_thing}}}");
  const Thing first = shelf->Find("Cup");
  // Taking the cup away puts a new one on the shelf, and the first finger keeps hold of the old
  // one.
  Carry(first, {24, 1});
  const Thing second = shelf->Find("Cup");
  ASSERT_NE(first, second);
  EXPECT_FALSE(second->GetComponent<ObjectInstanceCreator>()->m_Pressed);
  // A second finger takes the new cup away too. That makes one more than the limit of 1, so the
  // first goes although it is still held.
  Drag(second, {21, -3}, 1);
  Release();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_THAT(Vec2(shelf->Find("Cup")->Position()), IsNear(Vec2(22, 0)));
}

TEST_F(Behaviours, LeavingTheFloorCarriesOutPendingToggles) {
  const Thing box =
      Put("base/pressable", {22, 0},
          "ToggleObjectActive: {m_Object: Jack, m_ToggleBack: true, m_Delay: 2}, children: {Jack: {}}");
  for (int presses = 1; presses <= 2; ++presses) {
    // Each press toggles Jack and leaves a toggle back pending. One press leaves him on with one
    // pending, two leave him off with two, so he ends up off both times.
    for (int i = 0; i < presses; ++i) Tap({22, 0});
    EXPECT_EQ(box->Find("Jack")->IsActiveSelf(), presses == 1);
    box->SetActive(false);
    box->SetActive(true);
    // Waits past the 2 s delay, so that a toggle carried out on leaving and then once more would
    // show.
    Advance(3);
    EXPECT_FALSE(box->Find("Jack")->IsActiveSelf());
  }
}

TEST_F(Behaviours, ASecondFingerDoesNotSpoilTheFollowersRestingDepth) {
  const Thing prop =
      Put("{children: {Cord: {position: [0, 0, 3]}, Knob: {template: base/pressable, position: [22, 0], "
          "OrderOtherObject: {m_ObjectToOrder: Cord}}}}");
  Press({22, 0});
  Step();
  EXPECT_EQ(prop->Find("Cord")->Position().z, prop->Find("Knob")->Position().z);
  // The cord is already at the knob's depth here. A second press that took this for its resting
  // depth would lose the 3 expected after the release.
  Tap({22, 0}, 1);
  Release();
  EXPECT_FLOAT_EQ(prop->Find("Cord")->Position().z, 3);
}

TEST_F(Behaviours, ClocksShowTheLocalTime) {
  using namespace std::chrono_literals;
  Calendar::TimePoint now = Calendar::Now();
  // The calendar reads this local by reference, so changing it moves the clock, and the calendar
  // must be replaced again before the test returns.
  Calendar::Replace([&now] { return now; });
  now += 9h + 5min - Calendar::TimeOfDay();
  const Thing owl = Put("fittings/owl_clock", {22, 0}), digits = Put("fittings/digital_clock", {24, 0});
  // Angles grow counterclockwise: 360 - 30 * (9 + 5/60) = 87.5 for the hours, and 360 - 6 * 5 =
  // 330 for the minutes.
  EXPECT_NEAR(owl->Find("HourHand")->LocalEuler().z, 87.5f, 0.01f);
  EXPECT_NEAR(owl->Find("MinuteHand")->LocalEuler().z, 330, 0.01f);
  now += 1min;
  Advance(31);
  EXPECT_EQ(digits->GetComponent<Clock>()->m_Hours->GetText(), "09");
  EXPECT_EQ(digits->GetComponent<Clock>()->m_Minutes->GetText(), "06");
  Calendar::Replace(std::chrono::system_clock::now);
}

TEST_F(Meshes, AConcaveOutlineIsCoveredByClockwiseTriangles) {
  // An L of area 2 + 1 = 3, whose six corners give four triangles and so twelve points.
  const std::vector<Vec2> corners =
      Triangulate(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  ASSERT_EQ(corners.size(), 12);
  float area = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec2 a = corners[i + 1] - corners[i], b = corners[i + 2] - corners[i];
    // Positive for a clockwise triangle: a = (0, 1) and b = (1, 0) give 0.5. One turned the other
    // way would lower the sum.
    area += (a.y * b.x - a.x * b.y) / 2;
  }
  EXPECT_FLOAT_EQ(area, 3);
}

TEST_F(Meshes, AnOutlineThatCollapsesLeavesTheMesh) {
  const auto shape = Make(kSquare)->GetComponent<PolygonBuilding>();
  shape->CreateMesh(shape->m_GroundVertexes, false);
  const Mesh square = shape->m_MeshRenderer->mesh;
  EXPECT_THAT(square.triangles, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  for (size_t i = 0; i < square.vertices.size(); ++i)
    EXPECT_THAT(square.uvs.at(i), IsNear(Vec2(square.vertices[i])));
  // With all corners in one place no triangle is left, and the mesh must stay as it was.
  for (const auto& corner : shape->m_GroundVertexes) corner->SetPosition({});
  shape->OptimizedMeshCreation(shape->m_GroundVertexes, true);
  EXPECT_EQ(shape->m_MeshRenderer->mesh.vertices, square.vertices);
}

TEST_F(Meshes, RoundingStartsAtTheFirstCornersMiddleAndIsOutlined) {
  const auto shape = Make(kSquare)->GetComponent<PolygonBuilding>();
  shape->CreateRoundCorners();
  const std::vector<Vec3>& line = shape->GetComponentInChildren<LineRenderer>()->points;
  // Three points for each of four corners, and the first again to close the line. The corner at
  // the origin is split: its middle and one end come first, its other end is point 11.
  ASSERT_EQ(line.size(), 13);
  EXPECT_THAT(line[0], IsNear(Vec3(0.03f, 0.03f, 0)));
  EXPECT_THAT(line[1], IsNear(Vec3(0.1f, 0, 0)));
  EXPECT_THAT(line[11], IsNear(Vec3(0, 0.1f, 0)));
  EXPECT_EQ(line[12], line[0]);
}

TEST_F(Meshes, AQuadIsCutIntoTrianglesThatShareTheirPoints) {
  const auto quad = Make(kSquare)->GetComponent<CreateCube>();
  quad->CreateMesh();
  // A grid of 6 by 6 cells with two triangles each gives 72, on 7 by 7 shared points; unshared
  // they would need 216.
  EXPECT_EQ(quad->m_MeshRenderer->mesh.triangles.size(), 72 * 3);
  EXPECT_EQ(quad->m_MeshRenderer->mesh.vertices.size(), 7 * 7);
}

TEST_F(Meshes, AQuadAddsFourNumberedCornersAfterThoseItHas) {
  for (const auto& [yaml, had] : {std::pair{std::string_view("CreateCube: {}"), 0}, {kSquare, 4}}) {
    const auto quad = Make(yaml)->GetComponent<CreateCube>();
    Step();
    ASSERT_EQ(quad->m_GroundVertexes.size(), had + 4);
    for (int i = 0; i < 4; ++i) {
      const SceneObject& corner = *quad->m_GroundVertexes[had + i];
      // Names go on from the corners already there: 1 to 4 for the empty quad, 5 to 8 for the
      // square.
      EXPECT_EQ(corner.Name(), std::to_string(had + i + 1));
      EXPECT_EQ(corner.Parent(), &quad->Owner());
    }
    EXPECT_THAT(quad->m_GroundVertexes[had + 1]->LocalPosition(), IsNear(Vec3(2, 0, 0)));
  }
}

TEST_F(Meshes, ACordRunsThroughItsWiresToTheEndAtItsOwnDepthOrTheEnds) {
  // A depth of 0 stands for the end point's own, 0.2; any other, here 0.5, replaces it. The wires'
  // depths of 3 and 2 are dropped in both cases.
  for (const auto& [own_depth, depth] : {std::pair{0.f, 0.2f}, {0.5f, 0.5f}}) {
    const auto cord = Make(fmt::format(R"(
LineRenderer: {{}}
LineRendererFromPoints: {{m_EndPoint: End, m_Z: {}}}
children: {{Wire1: {{position: [0, 1, 3]}}, Wire2: {{position: [1, 1, 2]}}, End: {{position: [2, 0, 0.2]}}}})",
                                       own_depth));
    Step();
    EXPECT_THAT(cord->GetComponent<LineRenderer>()->points,
                testing::ElementsAre(IsNear(Vec3(0, 1, depth)), IsNear(Vec3(1, 1, depth)),
                                     IsNear(Vec3(2, 0, depth))));
  }
}

}  // namespace
}  // namespace game
