/*
 * Snaps pegs, a flag and a person to special holders and mounts and checks where each ends up,
 * under which parent and at which angle. The helpers build a loose peg and a holder at (23, 0)
 * that accepts its tag; the tests then either drag the peg there or simulate the snap. Checks that
 * come straight after a drag or press, with no wait, demand that the effect be immediate.
 */
#include "game/world/holders/holder_variants.h"

#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/holders/snapper.h"
#include "game/world/mounts/mount_refactor.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

class HolderVariantsTest : public tests::WorldTest {
 protected:
  static Thing Peg(std::string_view keys = "Snapper: {m_CanOrder: false}") {
    return Put("base/loose_thing", {21, -4}, fmt::format("tag: Peg, {}", keys));
  }
  /// A holder for pegs at (23, 0).
  static Handle<SnapperHolder> Holder(std::string_view type, std::string_view fields = "") {
    // The variant takes the place of the template's own SnapperHolder and is found through that
    // base type. With no extra fields the mapping ends in a comma, which YAML allows.
    const auto keys = fmt::format("{}: {{replaces: SnapperHolder, m_SnapTags: [Peg], {}}}", type, fields);
    return Put("base/holder", {23, 0}, keys)->GetComponent<SnapperHolder>();
  }
};

TEST_F(HolderVariantsTest, ADistanceHolderTakesOnlyWhatIsCloseAndNeverLetsItFall) {
  const auto holder = Holder("SnapperHolderDistance", "m_MinDistance: 0.2");
  const Thing peg = Peg();
  // At 0.4 from the holder the peg is outside the 0.2 and falls; at 0.1 it is taken and drawn to x
  // 23.
  Drag(peg, {23.4f, 0});
  Advance(1);
  EXPECT_NEAR(peg->Position().y, kGround, 0.01);

  Drag(peg, {23.1f, 0});
  Advance(1);
  EXPECT_TRUE(holder->m_HoldingObject);
  EXPECT_NEAR(peg->Position().x, 23, 1e-3);

  Drag(peg, {33, 1});
  Advance(1);
  EXPECT_FALSE(holder->m_HoldingObject);
  // The holder is free again, yet the peg stays its child and hangs at y 1 where it was let go.
  EXPECT_EQ(peg->Parent(), &holder->Owner());
  EXPECT_NEAR(peg->Position().y, 1, 0.05);
}

TEST_F(HolderVariantsTest, OneHolderStandsAThingUpright) {
  const auto holder = Holder("SnapperHolderRotate");
  const Thing peg = Peg();
  peg->SetLocalEuler({0, 0, 20});
  holder->SimulateSnap(*peg->GetComponent<Snapper>());
  EXPECT_NEAR(peg->LocalEuler().z, 0, 1e-3);
}

TEST_F(HolderVariantsTest, ARotatingHolderPlacesAtOnceAndLendsItsTilt) {
  const auto holder = Holder("RotatingSnapperHolder", "m_MyOffset: [0.3, 0, -0.2]");
  holder->Owner().SetLocalEuler({0, 0, 15});
  const Thing peg = Peg();
  Drag(peg, {23, 0});
  EXPECT_EQ(peg->Parent(), &holder->Owner());
  EXPECT_NEAR(glm::distance(peg->LocalPosition(), Vec3(0.3f, 0, -0.2f)), 0, 1e-3);
  // This is the local angle: the peg is tilted by 15 within a parent that is itself tilted by 15.
  EXPECT_NEAR(peg->LocalEuler().z, 15, 1e-2);
}

TEST_F(HolderVariantsTest, AFlagReturnsToItsFloorWhenPressed) {
  const Thing flag = Peg("FlagSnapper: {m_CanOrder: false}"), stand = Put("{}");
  Advance(1);
  // Moved away from the floor first, so that the press alone has to bring the flag back.
  flag->SetParent(stand);
  Press(Vec2(flag->Position()) + Vec2(0, 0.1f));
  EXPECT_EQ(flag->Parent(), &CameraControl().GetCurrentFloorObject());
}

TEST_F(HolderVariantsTest, ASeatWithAParentOfItsOwnCarriesItsOccupantThere) {
  const Thing seat = Put("base/holder", {23, 0}, R"(children: {Van: {}}, CustomParentAnimationSnapper:
    {replaces: SnapperHolder, m_SnapParent: Van, m_StateName: Sit, m_TransitionSpeed: 9})");
  const Thing person = Put("people/doctor_kofi", {21, -4}), van = seat->Find("Van");
  const auto holder = seat->GetComponent<AnimationSnapper>();
  holder->SimulateSnap(*person->GetComponent<Snapper>());
  // The van moves after the snap and takes the person along: 23 for the seat plus 1 for the van
  // gives x 24.
  van->SetLocalPosition({1, 0, 0});
  Advance(0.5f);
  EXPECT_EQ(person->Parent(), van);
  EXPECT_NEAR(person->Position().x, 24, 1e-3);
  EXPECT_TRUE(person->GetComponent<Character>()->m_AnimationStateValue);

  // Pressing is enough to free the seat and end the sitting pose; no drag is needed.
  Press(Vec2(person->Position()) + Vec2(0, 1));
  EXPECT_FALSE(holder->m_HoldingObject);
  EXPECT_FALSE(person->GetComponent<Character>()->m_AnimationStateValue);
}

TEST_F(HolderVariantsTest, ACustomMountHasAPoseForEachHand) {
  const auto person = Put("people/doctor_kofi", {22, -4})->GetComponent<Character>();
  // The right hand uses m_CPosition as it stands, 0.5, while the left one uses m_Position with its
  // x turned round, 0.2 to -0.2.
  for (const auto& [hand, x] : {std::pair(person->m_RightTrigger, 0.5f), {person->m_LeftTrigger, -0.2f}}) {
    const Thing thing = Put("base/holdable", {34, -4}, R"(CustomArmsUpMount:
      {replaces: ArmsUpMount, m_Position: [0.2, 0], m_CPosition: [0.5, 0], m_CScale: [1, 1, 1]})");
    hand->PutOn(*thing->GetComponent<MountRefactor>());
    EXPECT_NEAR(thing->LocalPosition().x, x, 1e-3);
  }
}

}  // namespace
}  // namespace game
