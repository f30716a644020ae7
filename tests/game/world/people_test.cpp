/*
 * Plays out scenes with people and the things they hold, wear, sit on or are treated with, then
 * checks the state left behind. Helpers build each piece from a template and key overrides. Some
 * tests act through a finger, where Carry keeps hold until Release and Drag also lets go; others
 * call PutOn, SimulateSnap or ActionDown directly, which leaves the finger out. Advance and Step
 * run the world between an action and its check, so their place and length are part of what is
 * tested.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/props/clinic/liquids/liquid_container.h"
#include "game/world/characters/bubbles_controller.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/characters/clothes_manager.h"
#include "game/world/characters/mouths.h"
#include "game/world/characters/rig.h"
#include "game/world/characters/voice.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/holders/holding_object.h"
#include "game/world/holders/mount_only.h"
#include "game/world/holders/place_same_objet_on_another.h"
#include "game/world/mounts/arms_up_mount.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/strip/char_selection_refactor.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using enum ExpressionType;
using testing::Contains;
using testing::Not;

class PeopleTest : public tests::WorldTest {
 protected:
  // The default spot lies well away from x = 34, where Wear creates its mounts, so a new mount
  // does not start out beside the person it is meant for.
  static Handle<Character> Person(Vec2 at = {22, -4}, std::string_view keys = "") {
    return Put("people/doctor_kofi", at, keys)->GetComponent<Character>();
  }
  static CharacterTrigger& Head(Handle<Character> person) {
    return *person->GetComponentInChildren<HatTrigger>();
  }
  // Calls PutOn on the given trigger, with no finger and no reach involved. The returned handle
  // lets a test go on to press, let go or discard the mount.
  static Handle<MountRefactor> Wear(CharacterTrigger& trigger, std::string_view name,
                                    std::string_view keys = "") {
    const auto mount = Put(name, {34, -4}, keys)->GetComponent<MountRefactor>();
    trigger.PutOn(*mount);
    return mount;
  }
  // The template's own ArmsUpMount is removed so that the LimitedPositionMount is the mount which
  // Wear finds. BothHands lets the same tether go on either hand trigger.
  static Handle<MountRefactor> Tether(CharacterTrigger& trigger) {
    return Wear(trigger, "base/holdable",
                "ArmsUpMount: remove, LimitedPositionMount: {m_Type: BothHands, m_Radius: 3}");
  }

  // The tag is what PegHolder looks for in its m_SnapTags. Doubled braces come out of fmt as
  // single ones, and keys are appended at the top level, after the Snapper block.
  static Thing Peg(Vec2 at, std::string_view keys = "") {
    return Put("base/loose_thing", at, fmt::format("tag: Peg, Snapper: {{m_CanOrder: false}}, {}", keys));
  }
  static Handle<SnapperHolder> PegHolder(Vec2 at) {
    return Put("base/holder", at, "SnapperHolder: {m_SnapTags: [Peg]}")->GetComponent<SnapperHolder>();
  }
  // The line sits 1 above the tray's origin and is 2 wide, so a tray at (22, -4) has a line at y =
  // -3 from x = 21 to 23.
  static Thing Tray(Vec2 at) {
    return Put("base/loose_thing", at,
               "children: {Line: {layer: 2, position: [0, 1], BoxCollider: {size: [2, 0.4]}, HoldingObject: "
               "{m_Width: 2}}}");
  }
  // Plates carry the Peg tag too, so a PegHolder accepts them as well as another plate does. The
  // snap point is 0.7 above the origin: on a plate at y = -4 the next one belongs at y = -3.3.
  static Handle<PlaceSameObjetOnAnother> Plate(float x, int number) {
    const auto keys =
        "PlaceSameObjetOnAnother: {replaces: GravityObject}, children: {SnapPoint: {position: [0, 0.7, "
        "-0.1]}}";
    const Thing plate = Peg({x, -4}, keys);
    plate->SetName(fmt::format("Plate{}", number));
    return plate->GetComponent<PlaceSameObjetOnAnother>();
  }
  // Takes the bare fields and puts the braces round them itself: "m_Value: 1" becomes
  // "LiquidContainer: {m_Value: 1}", and an empty string leaves the template's values.
  static Handle<LiquidContainer> Cup(float x, std::string_view fields) {
    return Put("things/tumbler", {x, -4}, fmt::format("LiquidContainer: {{{}}}", fields))
        ->GetComponent<LiquidContainer>();
  }
};

TEST_F(PeopleTest, AHolderTakesOnlyOneOfTwoThingsHeldOverIt) {
  const auto holder = PegHolder({23, 0});
  const Thing first = Peg({21, -4}), second = Peg({25, -4});
  // Two fingers, 0 and 1, hold the things 0.3 to either side of the holder, so distance favours
  // neither and the order of release decides. The second finds the place taken and has to fall to
  // the ground.
  Carry(first, {22.7f, 0}, 0);
  Carry(second, {23.3f, 0}, 1);
  Release(0);
  Release(1);
  Advance(1);
  EXPECT_EQ(first->Parent(), &holder->Owner());
  EXPECT_NEAR(first->Position().x, 23, 1e-3);
  EXPECT_NEAR(second->Position().y, kGround, 0.01);
}

TEST_F(PeopleTest, APresetThingIsTakenSilentlyAndOnePutBackGlidesInBeforeItsSound) {
  const Thing peg = Peg({30, -4});
  const Thing place = Make("{template: base/holder, position: [23, 0], SnapperHolder: {m_SnapTags: [Peg]}}",
                           CameraControl().GetCurrentFloorObject());
  const auto holder = place->GetComponent<SnapperHolder>();
  // Set before the first Step, so the holder starts with a thing already assigned although the peg
  // lies elsewhere. It must then fetch the peg into place without the snap sound.
  holder->m_SnapObject = peg->GetComponent<Snapper>();
  tests::SoundLog sounds;
  Step();
  EXPECT_EQ(peg->Parent(), place);
  EXPECT_NEAR(peg->Position().x, 23, 1e-3);
  EXPECT_THAT(sounds.Take(), Not(Contains("effects/custom/snap")));

  Carry(peg, {23.5f, 0.3f});
  EXPECT_FALSE(holder->m_HoldingObject);
  // Empties the log of whatever sounded while the peg was lifted, so that the checks below see
  // sounds from the release onwards.
  sounds.Take();
  Release();
  // The glide is caught under way: after 0.3 s the peg is still more than 0.01 short of x = 23 and
  // silent, and by 0.45 s it has arrived and sounded. Changing the glide's length means changing
  // both waits.
  Advance(0.3f);
  EXPECT_THAT(sounds.Take(), Not(Contains("effects/custom/snap")));
  EXPECT_GT(peg->Position().x, 23.01f);
  Advance(0.15f);
  EXPECT_THAT(sounds.Take(), Contains("effects/custom/snap"));
  EXPECT_NEAR(peg->Position().x, 23, 1e-3);

  // With a transition speed of 0 there is no glide. The peg has to be in place and the sound
  // played by the time Release returns, hence no Advance before the checks.
  holder->m_TransitionSpeed = 0;
  Carry(peg, {23.5f, 0.3f});
  sounds.Take();
  Release();
  EXPECT_THAT(sounds.Take(), Contains("effects/custom/snap"));
  EXPECT_NEAR(peg->Position().x, 23, 1e-3);
  EXPECT_EQ(peg->Parent(), place);
}

TEST_F(PeopleTest, NothingBecomesItsOwnDescendant) {
  // The carrier bears the tag that its own inner holder accepts, and has a line inside it as well.
  // Snapping to either would make it a child of its own child, a loop in the tree.
  const Thing carrier = Peg({22, -4}, R"(children: {Load: {children: {
    Holder: {template: base/holder, SnapperHolder: {m_SnapTags: [Peg]}},
    Line: {layer: 2, BoxCollider: {}, HoldingObject: {}}}}})");
  Carry(carrier, {23, 0});
  Advance(1);
  // A place that offers to take a held thing listens for its release, so a count of 0 shows that
  // neither inner place made an offer.
  EXPECT_EQ(carrier->GetComponent<InteractableObject>()->m_ExtraUpEvent.Count(), 0);

  const auto stack = Plate(28, 1);
  const Thing twin = Make(
      R"({template: base/loose_thing, name: Plate2, layer: 2, position: [3, 0.3], children: {SnapPoint: {}},
    PlaceSameObjetOnAnother: {replaces: GravityObject, m_DontUseGravityOnStart: true}})",
      stack->Owner());
  Carry(stack->Owner(), {28, 0});
  // The twin is already a child of the held stack and is now brought close to it. If the release
  // put the stack on the twin, parent and child would be swapped into a loop, so the twin's top
  // must stay empty and its parent unchanged.
  twin->SetLocalPosition({0, 0.3f, 0});
  Advance(1);
  Release();
  EXPECT_FALSE(twin->GetComponent<PlaceSameObjetOnAnother>()->m_SnappedTop);
  EXPECT_EQ(twin->Parent(), &stack->Owner());
}

TEST_F(PeopleTest, AThingPickedOutDuringItsGlideStaysWithTheFinger) {
  const auto holder = PegHolder({23, 0});
  const Thing peg = Peg({21, -4});
  Drag(peg, {23.4f, 0});
  // Picks the peg up again with no Advance after the first drop, while the holder is still drawing
  // it in. A glide left running would pull it back to x = 23 during the second that follows.
  Drag(peg, {33, -4});
  Advance(1);
  EXPECT_NEAR(peg->Position().x, 33, 0.1);
  EXPECT_FALSE(holder->m_HoldingObject);
}

TEST_F(PeopleTest, ALineKeepsThingsWithinItsEndsAndForgetsThoseLiftedOff) {
  const Thing tray = Tray({22, -4}), peg = Peg({25, -4});
  // Narrowing the line to 1 puts its ends at 22 - 0.5 and 22 + 0.5. The peg let go at x = 22.8 is
  // past the right end, so it must settle at 22.5.
  tray->GetComponentInChildren<HoldingObject>()->m_Width = 1;
  Drag(peg, {22.8f, -3});
  Advance(0.5f);
  EXPECT_EQ(peg->Parent(), tray->Find("Line"));
  EXPECT_NEAR(peg->Position().x, 22.5, 1e-3);
  Drag(peg, {25, -4});
  // The line listens for a press on the things it holds. Once the peg is lifted off, that listener
  // has to be gone, or later presses would still reach the tray.
  EXPECT_EQ(peg->GetComponent<InteractableObject>()->m_ExtraDownEvent.Count(), 0);

  tray->SetPosition({0, -4, 0});
  peg->SetPosition({0, -3, 0});
  // Handed over directly, with the peg already at the line's height of -4 + 1 = -3, so what
  // remains to check is the depth it is given.
  tray->GetComponentInChildren<HoldingObject>()->MoveToHolder(*peg);
  Advance(0.5f);
  EXPECT_NEAR(peg->Position().z, -0.2, 1e-3);
}

TEST_F(PeopleTest, TwinsStackOneAtATimeAndAreThenFreeForHoldersAgain) {
  const auto base = Plate(23, 1), first = Plate(21, 2), second = Plate(25, 3);
  // Both plates hang 0.6 from the base's centre, within reach of its one snap point. Releasing
  // finger 0 first gives the place to the first plate, and the second must not record a link to a
  // base that refused it.
  Carry(first->Owner(), {22.4f, -3.6f}, 0);
  Carry(second->Owner(), {23.6f, -3.6f}, 1);
  Release(0);
  Release(1);
  EXPECT_EQ(base->m_SnappedTop, first);
  EXPECT_FALSE(second->m_SnappedBelow);
  Discard(second->Owner());
  Advance(1);

  // A tap presses and lets go on the same spot. The upper plate may come loose for a moment, but
  // it must end unpressed and linked to the same base.
  Tap({23, -2.8f});
  EXPECT_FALSE(first->m_Pressed);
  EXPECT_EQ(first->m_SnappedBelow, base);
  Advance(1);

  const auto holder = PegHolder({33, 0});
  // The first plate leaves the stack for a holder of another kind. The base has to drop its link,
  // or it would go on refusing plates, and the moved plate must count as free or the holder would
  // not take it.
  Drag(first->Owner(), {33, 0});
  EXPECT_FALSE(base->m_SnappedTop);
  EXPECT_TRUE(holder->m_HoldingObject);
}

TEST_F(PeopleTest, AnAttachmentFixesItselfToItsTargetUntilItIsPressed) {
  const Thing counter = Put("base/pressable", {23, 0}, "tag: Counter");
  const Thing coin = Peg({21, -4},
                         "MountOnly: {before: GravityObject, m_AvailableTags: [Counter], m_IsUnmountable: "
                         "true, m_Position: [0, 0, -0.1]}");
  Drag(coin, {23.3f, 0});
  EXPECT_EQ(coin->Parent(), counter);
  // Pressing the mounted coin at the start of the drag undoes the mount, which m_IsUnmountable
  // allows. There is no counter at x = 25, so the coin stays unmounted after the drop.
  Drag(coin, {25, -4});
  EXPECT_FALSE(coin->GetComponent<MountOnly>()->m_IsMounted);
}

// Covers three ways of being kept: a holder with its peg, a seat with its person, and a mount that
// locks its wearer's animation. None of the kept things is let go first, so discarding alone must
// undo the links.
TEST_F(PeopleTest, DiscardingFreesWhateverKeptTheThing) {
  const auto holder = PegHolder({33, 0});
  const Thing peg = Peg({33, -4});
  holder->SimulateSnap(*peg->GetComponent<Snapper>());
  const auto person = Person();
  const auto seat = Put("base/seat", {24, -4})->GetComponent<AnimationSnapper>();
  seat->SimulateSnap(person->Owner());
  const auto glasses = Wear(Head(person), "people/accessories/round_glasses");
  const auto posing = Wear(*person->m_BodyTrigger, "base/wearable",
                           "AnimatingMount: {replaces: MountRefactor, m_Type: Body, m_AnimationStateName: "
                           "Hug, m_LockingAnimation: true}");
  EXPECT_TRUE(person->m_LockedAnimation);

  // The person goes last because the animation lock and the Hug flag are read from them after the
  // mounts are gone. Thing(...) gives the braced list a single element type.
  for (const Thing thing : {peg, Thing(glasses->Owner()), Thing(posing->Owner())}) Discard(thing);
  Step();
  EXPECT_FALSE(holder->m_HoldingObject);
  EXPECT_FALSE(person->m_LockedAnimation);
  EXPECT_FALSE(person->m_Animator->GetBool("Hug"));
  Discard(person->Owner());
  Advance(1);
  EXPECT_FALSE(seat->m_HoldingObject);
}

TEST_F(PeopleTest, WhatIsLetGoOverAPersonGoesWhereItFitsIfThatIsFreeAndNoOtherPlaceIsInReach) {
  // Out of the hands' reach, at the face, which wears no bandage for an arm.
  const auto person = Person();
  const Vec2 face(Head(person).Position());
  const Thing bandage = Put("treatments/arm_bandage", {26, -4});
  Drag(bandage, face);
  EXPECT_EQ(bandage->GetComponent<MountRefactor>()->worn_on, person->m_LeftTrigger);

  // The left arm is now occupied. A second bandage of the same kind must neither push the first
  // off nor count as mounted, even after two seconds.
  const Thing second = Put("treatments/arm_bandage", {26, -4});
  Drag(second, face);
  Advance(2);
  EXPECT_FALSE(second->GetComponent<MountRefactor>()->m_IsMounted);
  EXPECT_EQ(bandage->GetComponent<MountRefactor>()->worn_on, person->m_LeftTrigger);

  // The right trigger is free, so this bandage could go on the person, but a holder 0.3 from the
  // drop point also accepts its tag. The holder has to win, and the thing must not end up in both
  // places.
  const auto holder = PegHolder(face + Vec2(0.3f, 0));
  const Thing pegged =
      Put("treatments/right_arm_bandage", {26, -4}, "tag: Peg, Snapper: {m_CanOrder: false}");
  Drag(pegged, face);
  EXPECT_EQ(holder->m_SnapObject, pegged->GetComponent<Snapper>());
  EXPECT_FALSE(pegged->GetComponent<MountRefactor>()->m_IsMounted);
}

TEST_F(PeopleTest, TwoTethersTieWearerAndSeatUntilTheLastComesOff) {
  const auto person = Person();
  const Thing chair = Put("furniture/chair", {24, -4});
  const auto seat = chair->GetComponent<AnimationSnapper>();
  const auto wheels = chair->GetComponent<GravityObject>();
  // One tether goes on before the person sits and the other afterwards, so the seat must both take
  // over an existing limit and pick up a new one.
  const auto left = Tether(*person->m_LeftTrigger);
  seat->SimulateSnap(person->Owner());
  const auto right = Tether(*person->m_RightTrigger);

  // With one of the two tethers gone the limits must stand, for person and chair alike. They lift
  // when the second comes off, and the chair's count has to return to exactly 0.
  LetGo(left->Owner());
  EXPECT_EQ(left->Owner().LocalScale(), Vec3(1));
  EXPECT_TRUE(person->m_LimitRadius && wheels->m_LimitRadius && wheels->IsLimited());
  EXPECT_FALSE(person->m_CanChangeFloor || wheels->m_CanChangeFloor);
  LetGo(right->Owner());
  EXPECT_FALSE(person->m_LimitRadius || wheels->m_LimitRadius);
  EXPECT_EQ(wheels->m_LimiterCount, 0);

  Tether(*person->m_LeftTrigger);
  const auto last = Tether(*person->m_RightTrigger);
  // Here the person leaves the chair while still wearing two tethers, so the chair must give up
  // both at that point. The tether let go next must not be subtracted again, which would take the
  // count below 0, while the other still limits the person.
  LetGo(person->Owner());
  LetGo(last->Owner());
  EXPECT_EQ(wheels->m_LimiterCount, 0);
  EXPECT_TRUE(wheels->m_CanChangeFloor);
  EXPECT_TRUE(person->IsLimited());

  // The seat that the person has left goes on naming them, but is not tied by what they take after.
  EXPECT_EQ(person->GetComponent<Snapper>()->m_Parent, seat);
  EXPECT_EQ(seat->m_SnapObject, person->GetComponent<Snapper>());
  // Both links above still match after the person has left, so they cannot tell whether anyone is
  // sitting. Seat() can, and is what decides whether a new tether reaches the chair.
  EXPECT_FALSE(person->Seat());
  Tether(*person->m_LeftTrigger);
  EXPECT_FALSE(wheels->m_LimitRadius);
  EXPECT_TRUE(wheels->m_CanChangeFloor);
}

TEST_F(PeopleTest, AHandReachesHalfWayForAThingHeldNearAndAllTheWayForOneItHolds) {
  const auto person = Person();
  CharacterTrigger& hand = *person->m_RightTrigger;
  const Thing dryer = Put("base/holdable", {34, -4});
  const Vec2 palm(hand.Position());
  // At 0.3 from the palm the hand reaches out with weight 0.5 while the finger still holds the
  // dryer. At 1.5 the target is dropped and the weight returns to 0, and after a release close by,
  // the dryer is mounted at full weight 1.
  Carry(dryer, palm + Vec2(0.3f, 0));
  Advance(0.5f);
  EXPECT_EQ(hand.m_HandTarget, dryer->GetComponent<ArmsUpMount>());
  EXPECT_FLOAT_EQ(hand.m_CurrentHandWeight, 0.5f);

  MoveTo(palm + Vec2(1.5f, 0.1f));
  Advance(0.5f);
  EXPECT_FALSE(hand.m_HandTarget);
  EXPECT_FLOAT_EQ(hand.m_CurrentHandWeight, 0);

  MoveTo(palm + Vec2(0, 0.1f));
  Advance(0.7f);
  Release();
  Advance(0.5f);
  ASSERT_EQ(hand.m_MountedObject, dryer->GetComponent<MountRefactor>());
  EXPECT_FLOAT_EQ(hand.m_CurrentHandWeight, 1);
}

TEST_F(PeopleTest, AHatReplacesAHatButJoinsGlassesAndEachComesOffCleanly) {
  const auto person = Person();
  const auto old_hat = Wear(Head(person), "things/sun_hat");
  const auto hat = Wear(Head(person), "things/sun_hat");
  const auto glasses = Wear(Head(person), "people/accessories/round_glasses");
  Advance(1);
  EXPECT_NEAR(old_hat->m_Bottom().GetCenterPoint().y, -4, 0.01);
  // The glasses come off before the hat, the reverse of the order they went on. A press must
  // release the pressed item and also remove its own press listener, so that a later press does
  // not try to take it off twice.
  for (const auto& worn : {glasses, hat}) {
    EXPECT_TRUE(worn->m_IsMounted);
    worn->ActionDown({});
    EXPECT_FALSE(worn->m_IsMounted);
    EXPECT_EQ(worn->m_ExtraDownEvent.Count(), 0);
  }
}

TEST_F(PeopleTest, AHeadPutsOnAHatLetGoWithinItsReachAndNoFurther) {
  CharacterTrigger& head = Head(Person());
  for (const auto& [away, worn] : {std::pair(-0.1f, true), {0.1f, false}}) {
    const auto hat = Put("things/sun_hat", {34, -4})->GetComponent<MountRefactor>();
    hat->ActionDown({});
    // The contact is reported by hand, and the hat is moved afterwards. That leaves the distance
    // at the moment of ActionUp as the deciding value: m_minDistance less 0.1 is worn,
    // m_minDistance plus 0.1 is not.
    head.OnContactEnter(*hat->GetComponent<Collider>());
    hat->SetPosition(head.Position() + Vec3(head.m_minDistance + away, 0, 0));
    hat->ActionUp({});
    EXPECT_EQ(hat->m_IsMounted, worn) << away;
  }
}

TEST_F(PeopleTest, PressingGlassesWornFromTheStartTakesOffThemAndNotTheHatPutOnLater) {
  const auto person = Put("people/boy_leo", {22, -4})->GetComponent<Character>();
  // Taken before the hat goes on, so the test keeps hold of the glasses whatever the trigger
  // records as its mounted object later.
  const Handle<MountRefactor> glasses = Head(person).m_MountedObject;
  ASSERT_TRUE(glasses);
  const auto hat = Wear(Head(person), "things/sun_hat");
  glasses->ActionDown({});
  EXPECT_FALSE(glasses->m_IsMounted);
  EXPECT_TRUE(hat->m_IsMounted);
  EXPECT_EQ(glasses->m_ExtraDownEvent.Count(), 0);
}

TEST_F(PeopleTest, AMountGoesToTheHandThatItIsMadeFor) {
  const auto person = Person();
  // Both mounts are put on the left trigger. The Right one has to move across to the right hand,
  // which leaves the left free for the Both one to stay where it was put.
  for (const auto& [type, hand] :
       {std::pair("Right", person->m_RightTrigger), {"Both", person->m_LeftTrigger}}) {
    const auto keys =
        fmt::format("ArmsUpMount: remove, MountToOtherHand: {{m_Type: BothHands, m_HandType: {}}}", type);
    EXPECT_EQ(Wear(*person->m_LeftTrigger, "base/holdable", keys)->Owner().Parent(), &hand->Owner()) << type;
  }
}

TEST_F(PeopleTest, OnlyTheRightTreatmentHealsAndAHealedPatientHasNoBubble) {
  const auto patient = Person({22, -4}, "SickMode: {m_SickType: BrokenArmRight}");
  const Thing sore = patient->Owner().Find(rig::kRightForearm)->Find("IndicatorRightArm");
  // On the left hand the mount heals BrokenArm, and on the right its mirror type BrokenArmRight.
  // The patient has the latter, so the same bandage fails on the left and works on the right.
  const auto bandage =
      "ArmsUpMount: remove, AnimatingMirrorMount: {m_Type: BothHands, m_HealingType: BrokenArm, "
      "m_MirrorHealing: BrokenArmRight}";
  Wear(*patient->m_LeftTrigger, "base/holdable", bandage);
  EXPECT_TRUE(patient->IsSick() && sore->IsActiveSelf());
  // The animator's index is the sickness type less 1, so a type of 6 shows as 5, and a healed
  // patient has -1.
  EXPECT_EQ(patient->m_Animator->GetInteger("SickIndex"), 5);

  Press({22, -3.8f});
  const Thing bubble = App::Instance()->m_BubblesController->GetSickCharacter(*patient)->m_Bubble;
  Advance(2);
  EXPECT_TRUE(bubble);
  Wear(*patient->m_RightTrigger, "base/holdable", bandage);
  Advance(1.2f);
  EXPECT_FALSE(patient->IsSick() || sore->IsActiveSelf() || bubble);
  EXPECT_EQ(patient->m_Animator->GetInteger("SickIndex"), -1);
  EXPECT_EQ(patient->m_CurrentEmotion, Smile);
}

TEST_F(PeopleTest, EveryPoseAndTheConditionOutlastAVisitToAnotherFloor) {
  const auto patient = Person({22, -4}, "SickMode: {m_SickType: Flu}");
  patient->SetAnimatorState("Sit", true);
  patient->SetAnimatorState("Hug", true);
  // Going to floor 1 and back must not reset the animator. Two pose flags are set together, so
  // restoring just the latest pose would fail. Flu has index 0, which must not be mistaken for
  // having no sickness.
  CameraControl().FastElevatorSwitch(1);
  CameraControl().FastElevatorSwitch(0);
  EXPECT_TRUE(patient->m_Animator->GetBool("Sit") && patient->m_Animator->GetBool("Hug"));
  EXPECT_EQ(patient->m_Animator->GetInteger("SickIndex"), 0);
  EXPECT_EQ(patient->m_EmotionsPlayer().GetFloat("Sickness"), 1);
}

TEST_F(PeopleTest, ALaterExpressionCancelsAWaitingLoopAndASilentOneStillEnds) {
  const auto person = Person();
  person->PlayFacialExpression(Talk);
  // Neutral comes before Talk has had a frame to run. Talk's pending loop must be cancelled with
  // it, or it would start sounding during the next second.
  person->PlayFacialExpressionFast(Neutral);
  Advance(1);
  EXPECT_FALSE(person->IsPlayingSound());

  // Without sounds there is no clip whose end could finish the expression. The callback still has
  // to run, or whoever waits for the end of Eat would wait for ever.
  person->GetComponentInChildren<Voice>()->m_EmotionSound.clear();
  bool done = false;
  person->PlayFacialExpressionFast(Eat, Color::Clear(), {person, [&] { done = true; }});
  Advance(0.1f);
  EXPECT_TRUE(done);
}

TEST_F(PeopleTest, TheStripScrollsFromZeroToTwoPastItsLastSlotAndAlignsAWideViewOnItsRightEnd) {
  CharSelectionRefactor& strip = *App::Instance()->m_CharSelectionR;
  strip.m_CharactersInGUI.resize(3);
  strip.m_CharacterPlacementSpace = 1.5f;
  Camera& camera = *strip.m_Camera;
  camera.orthographic_size = 1;
  const float half = camera.Aspect();
  // Three slots 1.5 apart plus 2 put the right end at 3 * 1.5 + 2 = 6.5. The limit applies to the
  // camera's centre, so half the view's width is kept clear at both ends.
  EXPECT_FLOAT_EQ(strip.LimitPosition({-50, 0, 0}).x, half);
  EXPECT_FLOAT_EQ(strip.LimitPosition({50, 0, 0}).x, 6.5f - half);
  // The view is now wider than the strip, so the two limits cross. The right one wins even for a
  // target far to the left, which keeps the strip's right end on the view's edge.
  camera.orthographic_size = 10;
  EXPECT_FLOAT_EQ(strip.LimitPosition({-50, 0, 0}).x, 6.5f - 10 * camera.Aspect());
}

TEST_F(PeopleTest, AQuickTapInTheStripLeavesNoSwingBehind) {
  CharSelectionRefactor& strip = *App::Instance()->m_CharSelectionR;
  const auto person = Person();
  strip.TogglePanel();
  strip.MoveCharacterToGUI(*person);
  // Down and up are one frame apart, so the drag layer has barely begun to blend in when the tap
  // ends. Its weight must still go back to 0.
  person->ActionDown({});
  Step();
  person->ActionUp({});
  Advance(1);
  EXPECT_EQ(person->m_Animator->LayerWeight(rig::kDragLayer), 0);
}

TEST_F(PeopleTest, SomeoneWhoNeverLeftTheStripArrivesSickOnAStretcher) {
  CharSelectionRefactor& strip = *App::Instance()->m_CharSelectionR;
  // Created straight under the strip's parent, so this person has not been through the world
  // before the bed takes them. Sickness, pose and height must all be set up by the move itself.
  const auto person = Make("template: people/girl_zoe", strip.m_Parent)->GetComponent<Character>();
  strip.MoveCharacterToStretchers(*person, *Put("base/bed", {23, -2})->GetComponent<AnimationSnapper>());
  Advance(1);
  EXPECT_TRUE(person->IsSick());
  EXPECT_TRUE(person->m_Animator->GetBool("Lie"));
  EXPECT_EQ(person->m_Animator->GetInteger("SickIndex") + 1,
            static_cast<int>(person->m_SickMode()->m_SickType));
  EXPECT_NEAR(person->Position().y, -2, 0.01);
}

TEST_F(PeopleTest, GarmentsReplaceWhatTheyCover) {
  const auto person = Person();
  const auto dress_in = [&](std::string_view name) {
    // A plain peg serves as the garment's object, since what is worn comes from the named
    // parameters. ApplyClothes switches it off while worn and on again when something replaces it.
    const Thing garment = Peg({34, -4});
    person->ApplyClothes(*garment, *App::Instance()->m_Clothes->GetParameters(name));
    return garment;
  };
  const auto has_trouser_legs = [&] {
    return person->m_LegLeftSprite1->GetComponent<SpriteRenderer>()->GetSprite() != nullptr;
  };
  EXPECT_TRUE(person->m_Skirt->IsActiveSelf());
  const Thing shirt = dress_in("StripedShirt"), jeans = dress_in("Jeans");
  EXPECT_FALSE(shirt->IsActiveSelf() || jeans->IsActiveSelf() || person->m_Skirt->IsActiveSelf());

  // Pyjamas cover top and legs, so both the shirt and the jeans come back. The Hoodie then
  // replaces the pyjamas as a whole, which takes the trouser legs away too.
  const Thing pyjamas = dress_in("Pyjamas");
  EXPECT_TRUE(shirt->IsActiveSelf() && jeans->IsActiveSelf() && has_trouser_legs());
  dress_in("Hoodie");
  EXPECT_TRUE(pyjamas->IsActiveSelf());
  EXPECT_FALSE(has_trouser_legs());
}

TEST_F(PeopleTest, PeopleWhoLandOnOneSpotAreSpreadInDepth) {
  // Both land on the same default spot. Equal depth would leave their drawing order undecided, so
  // landing has to set them more than 0.06 apart in z.
  const auto first = Person(), second = Person();
  second->ApplyGravity(false);
  EXPECT_GT(std::abs(first->Position().z - second->Position().z), 0.06);
}

TEST_F(PeopleTest, LiquidAndItsColourGoOnlyBetweenCupsOfOneType) {
  const auto full = Cup(21, "m_Value: 1"), medical = Cup(23, "m_Type: Medical"), empty = Cup(25, "");
  full->SetColor(Color::Black());
  // Two seconds over the medical cup must pour nothing, since the types differ. The full cup is
  // then put back at x = 21, so it comes to the empty one as a fresh approach.
  Carry(full->Owner(), {23, -3.8f});
  Advance(2);
  EXPECT_EQ(medical->m_Value, 0);
  Release();
  Drag(full->Owner(), {21, -4});

  Carry(full->Owner(), {24.8f, -3.8f});
  Advance(3);
  EXPECT_EQ(full->m_Value, 0);
  EXPECT_NEAR(empty->m_Value, 1, 0.03);
  EXPECT_EQ(empty->GetColor(), Color::Black());

  Release();
  // The full cup still counts as being over the other after it is let go. Discarding that other
  // cup has to clear the flag, as no ordinary parting will follow.
  EXPECT_TRUE(full->m_Entered);
  Discard(empty->Owner());
  Step();
  EXPECT_FALSE(full->m_Entered);
}

}  // namespace
}  // namespace game
