/*
 * Checks how scene objects keep their place in a hierarchy, with objects built from short YAML
 * texts. The tests set a pose or a parent, then read back world and local values, logged errors or
 * the moves a component was told of.
 */
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using tests::IsNear;
using Pose = tests::SceneTest;

TEST_F(Pose, ReparentingKeepsEveryPointInPlaceAlsoUnderMirrors) {
  const auto thing =
      Make("{position: [1, 2, 3], rotation: 25, scale: [2, 3], children: {Tip: {position: [1, 1, 1]}}}");
  const Vec3 tip = thing->Find("Tip")->Position();
  for (const char* parent :
       {"{position: [5, 0], rotation: 90, scale: 3.92}", "{rotation: 30, scale: [-2, 2]}",
        "{rotation: [10, 180, 40]}", "{scale: [-1, -1]}"}) {
    // Each parent replaces the one before, so an error made under one is carried into the next
    // check.
    thing->SetParent(Make(parent));
    EXPECT_THAT(thing->Find("Tip")->Position(), IsNear(tip)) << parent;
    // The tip's own local position is (1, 1, 1), so the inverse must lead back there.
    EXPECT_THAT(thing->InverseTransformPoint(tip), IsNear(Vec3(1))) << parent;
  }
  thing->SetParent(nullptr);
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(2, 3, 1)));
  EXPECT_THAT(thing->LocalEuler(), IsNear(Vec3(0, 0, 25), 1e-3f));
}

TEST_F(Pose, AParentScaledToNothingGivesNoInfinities) {
  const auto thing = Make("position: [1, 2]");
  thing->SetParent(Make("scale: 0"));
  // A scale of 0 cannot be inverted, so the local values fall back to zero and one.
  EXPECT_THAT(thing->LocalPosition(), IsNear(Vec3()));
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Pose, AnglesReadBackAsSet) {
  const auto thing = Make("{}");
  thing->SetEuler({120, 180, -30});
  // -30 reads back as 330.
  EXPECT_EQ(thing->Euler(), Vec3(120, 180, 330));
  thing->SetLocalRotation(FromEuler({20, 200, 300}));
  EXPECT_THAT(thing->LocalEuler(), IsNear(Vec3(20, 200, 300), 1e-3f));
}

TEST_F(Pose, CyclesAreRefused) {
  const auto root = Make("children: {A: {children: {B: }}}");
  root->SetParent(root->Find("A/B"));
  EXPECT_FALSE(root->Parent());
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(Pose, AWatcherHearsOfAnAncestorsMoveOncePerReading) {
  struct Watcher : Component {
    void OnMoved() override { ++moves; }
    int moves = 0;
  };
  const auto root = Make("children: {A: }");
  const auto watcher = root->Find("A")->AddComponent<Watcher>();
  watcher->Position();
  root->SetPosition({1, 0, 0});
  root->SetPosition({2, 0, 0});
  EXPECT_EQ(watcher->Position().x, 2);
  // This sets the position already held, so it adds no move.
  root->SetPosition({2, 0, 0});
  EXPECT_EQ(watcher->moves, 1);
}

}  // namespace
}  // namespace engine
