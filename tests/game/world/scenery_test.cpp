/*
 * Checks the scene helpers for paths, scale and destruction on a small tree of objects, then runs
 * two sketches, a hanging rope and a log writer. Both fixtures build their scene afresh for each
 * test, and Step provides the frame ends and physics that the checks rely on.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/scenery/scene_object_helper.h"
#include "tests/support/scene_test.h"

namespace game {
namespace {

using tests::IsNear;

class SceneObjectHelperTest : public tests::SceneTest {
 protected:
  Handle<SceneObject> room = Make(R"({name: Room, rotation: [0, 0, 30], scale: [2, 3, 4],
                                     children: {Shelf: {scale: [0.5, 2, 5], children: {Jar: {scale: [3, 1, 7]}}}}})");
  Handle<SceneObject> jar = room->Find("Shelf/Jar");
};

TEST_F(SceneObjectHelperTest, PathsRunFromTheTopAndATopLevelObjectIsItsOwnPath) {
  EXPECT_EQ(SceneObjectHelper::GetSceneObjectPath(*jar), "Room/Shelf/Jar");
  EXPECT_EQ(SceneObjectHelper::GetSceneObjectPath(*room), "Room");
}

TEST_F(SceneObjectHelperTest, LossyScaleMultipliesXAndYWhateverTheTurnAndLeavesZAtOne) {
  // The product runs over all three levels: x is 2 * 0.5 * 3 = 3 and y is 3 * 2 * 1 = 6, while the
  // scales in z are ignored.
  EXPECT_THAT(SceneObjectHelper::GetLossyScale(*jar), IsNear(Vec3(3, 6, 1)));
  EXPECT_THAT(SceneObjectHelper::GetLossyScale(*room), IsNear(Vec3(2, 3, 1)));
}

TEST_F(SceneObjectHelperTest, DestroyingWaitsForTheEndOfTheFrameAndTakesAComponentAloneOrAnObjectWhole) {
  const Handle<SpriteRenderer> picture = jar->AddComponent<SpriteRenderer>();
  SceneObjectHelper::Destroy(picture);
  // Still alive until the frame ends, so code later in the same frame can use it.
  EXPECT_TRUE(picture);
  Step();
  EXPECT_FALSE(picture);
  EXPECT_TRUE(jar);

  SceneObjectHelper::Destroy(room->Find("Shelf"));
  EXPECT_TRUE(jar);
  Step();
  EXPECT_FALSE(jar);
  EXPECT_TRUE(room);
}

class SketchesTest : public tests::SceneTest {
 protected:
  /// The rope's nodes, as its gizmo draws them.
  std::vector<Vec3> RopeNodes() const {
    // The gizmo adds its drawing as a new last child, so the count taken beforehand is the index
    // of the newest one.
    const size_t drawn = rope->Children().size();
    rope->SendMessage("OnEditorGizmos");
    return rope->Children().at(drawn)->GetComponent<LineRenderer>()->points;
  }

  Handle<SceneObject> room = Make(
      "{children: {Origin: {position: [1, 2, 3]}, Rope: {position: [0, 0, 5], RopeTest: {origin: "
      "../Origin}}}}");
  Handle<SceneObject> origin = room->Find("Origin"), rope = room->Find("Rope");
};

TEST_F(SketchesTest, TheRopesFirstNodeFollowsItsOriginAndTheOthersHangDownwindHalfAUnitApart) {
  const auto expect_chain_from = [this](Vec2 anchor) {
    const std::vector<Vec3> nodes = RopeNodes();
    ASSERT_EQ(nodes.size(), 20u);
    // The node takes x and y from the origin but keeps the rope's own depth of 5, even when the
    // origin moves to z = 9.
    EXPECT_THAT(nodes.front(), IsNear(Vec3(anchor, 5)));
    for (size_t i = 1; i < nodes.size(); ++i)
      EXPECT_NEAR(glm::distance(nodes[i - 1], nodes[i]), 0.5f, 1e-4) << i;
    EXPECT_LT(nodes.back().x, anchor.x);
    EXPECT_LT(nodes.back().y, anchor.y);
  };
  // Gives the rope time to swing out and settle.
  Step(50);
  expect_chain_from({1, 2});
  origin->SetPosition({4, -1, 9});
  Step();
  expect_chain_from({4, -1});
}

TEST_F(SketchesTest, TheLogTestWritesItsFiveRecordsAsDebugLines) {
  Make("{Test: {}}");
  Step();
  EXPECT_THAT(log.Lines(), testing::IsSupersetOf({"1 0", "2 0", "3 0", "4 0", "5 0"}));
}

}  // namespace
}  // namespace game
