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
  EXPECT_THAT(SceneObjectHelper::GetLossyScale(*jar), IsNear(Vec3(3, 6, 1)));
  EXPECT_THAT(SceneObjectHelper::GetLossyScale(*room), IsNear(Vec3(2, 3, 1)));
}

TEST_F(SceneObjectHelperTest, DestroyingWaitsForTheEndOfTheFrameAndTakesAComponentAloneOrAnObjectWhole) {
  const Handle<SpriteRenderer> picture = jar->AddComponent<SpriteRenderer>();
  SceneObjectHelper::Destroy(picture);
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

}  // namespace
}  // namespace game
