/*
 * Drags, drops, flings and discards things in a small world, and rides its elevator, checking
 * positions, parents, floors and the order of callbacks. ObjectsTest supplies the builders and a
 * list of notes that delegates write to; ElevatorTest adds the cabin's buttons and the floors that
 * are awake. Fingers are numbered, and calls without a number use finger 0. The floors lie 10.5
 * apart, so the camera stands at y 0, 10.5, 21 or 31.5, and something resting in the cabin at y
 * -1.8 rests at 8.7 one floor up.
 */
#include "engine/physics/collider.h"
#include "engine/platform/locale.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/gravity/gravity_manager.h"
#include "game/world/gravity/zorder.h"
#include "game/world/input/input_process.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/objects/custody.h"
#include "game/world/objects/inertable_object.h"
#include "game/world/objects/object_bottom.h"
#include "game/world/objects/resting_shadow.h"
#include "game/world/strip/char_selection_refactor.h"
#include "game/world/tweens/object_tweens.h"
#include "game/world/tweens/pose_tweens.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::IsNear;

class ObjectsTest : public tests::WorldTest {
 protected:
  static Handle<GravityObject> Loose(Vec2 at, std::string_view keys = "") {
    return Put("base/loose_thing", at, keys)->GetComponent<GravityObject>();
  }
  static Thing Marker(Vec2 at) { return Put(fmt::format("position: [{}, {}]", at.x, at.y)); }
  static InputProcess& Inputs() { return *App::Instance()->m_Inputs; }
  // Compares x and y alone, so depth needs a check of its own. The generic parameter lets it take
  // any handle whose target has a Position.
  static auto IsAt(float x, float y) {
    return testing::ResultOf([](auto thing) { return Vec2(thing->Position()); }, IsNear(Vec2(x, y), 0.01f));
  }

  // The delegate belongs to its maker: once the maker is destroyed the word is no longer written.
  // The order of the notes is the order of the calls.
  ActionDelegate Note(Handle<Object> maker, std::string word) {
    return {maker, [this, word] { notes.push_back(word); }};
  }

  std::vector<std::string> notes;
};

TEST_F(ObjectsTest, DepthFollowsThePlaceOnTheFloorAndComesForwardInADrag) {
  const auto thing = Loose({28, -4});
  EXPECT_NEAR(thing->Position().z, -5 - 9, 1e-3);
  Carry(thing->Owner(), {28, 3});
  EXPECT_NEAR(thing->Position().z, -5 - 5 - 2, 0.01);
  // A point below the floor is lifted to its lower edge at y -5, while x stays as given.
  EXPECT_THAT(App::Instance()->m_Zorder->GetOrderedPosition({14, -9, 0}, ZLayer::Idle, -1),
              IsNear(Vec3(14, -5, -13)));
}

TEST_F(ObjectsTest, ADragStaysOnItsFloorAndWithinItsLimits) {
  const auto thing = Loose({22, -3});
  Press({22, -2.9f});
  MoveTo({22, 4.9f});
  // The finger is still inside the floor, which ends at 5, but the thing is stopped earlier, at
  // 4.2.
  EXPECT_THAT(thing, IsAt(22, 4.2f));

  // Without the offset the thing aims at the finger itself, so the limit can be read off directly:
  // 1 below the centre at (24, 0) is (24, -1).
  thing->m_PickOffset = {};
  thing->m_CenterObj = Marker({24, 0});
  thing->m_Radius = 1;
  thing->LimitRadius(true);
  MoveTo({24, -4});
  EXPECT_THAT(thing, IsAt(24, -1));

  thing->LimitRadius(false);
  thing->m_Speed = 2;
  // Freed from the circle, the thing follows at 2 units a second towards the finger at y -4: half
  // a second takes it from -1 to -2.
  Advance(0.5f);
  EXPECT_THAT(thing, IsAt(24, -2));
}

TEST_F(ObjectsTest, ALockedGripCentresTheThingUnderTheFingerAndAnUnorderedDragLeavesTheFloor) {
  const auto thing = Loose({22, -3});
  thing->m_LockPickPosition = true;
  // The grip is 0.3 beside the thing. After the lock that sideways part is gone, and the thing's
  // position lies 0.2 straight below the finger.
  Press({22.3f, -2.8f});
  Advance(0.3f);
  MoveTo({24, 0});
  Advance(0.3f);
  EXPECT_THAT(thing, IsAt(24, -0.2f));
  Release();

  Advance(1);
  thing->m_LockPickPosition = false;
  thing->m_CanOrderWhileDragging = false;
  const float z = thing->Position().z;
  // Above the top edge of floor 0. Without ordering the thing goes there all the same and keeps
  // its depth and its floor.
  Carry(thing->Owner(), {24, 6});
  EXPECT_THAT(thing, IsAt(24, 6));
  EXPECT_EQ(thing->Position().z, z);
  EXPECT_EQ(thing->m_Floor(), 0);
  Release();
}

TEST_F(ObjectsTest, APickOffsetTooShortToSeeLeavesTheGripAlone) {
  const auto thing = Loose({22, -3});
  // An offset counts from the next press on, so each one is set before the finger goes down.
  thing->m_PickOffset = {0, 1e-6f, 0};
  Press({22, -2.9f});
  Advance(0.4f);
  EXPECT_FALSE(thing->GetComponent<TweenStartDragOffset>());
  thing->m_PickOffset = {0, 0.2f, 0};
  Release();
  Press({22, -2.9f});
  Advance(0.4f);
  EXPECT_TRUE(thing->GetComponent<TweenStartDragOffset>());
  Release();
}

TEST_F(ObjectsTest, AFloorEndsBeforeItsRightAndTopEdgesAndTheLastOfOverlappingFloorsWins) {
  const auto thing = Loose({22, -3});
  // Floor 0 owns its lower edge at y -5 but neither y 5 nor x 56. Between y 5 and 5.5 there is a
  // gap that belongs to no floor, hence the -1.
  for (const auto& [point, floor] : {std::pair(Vec3(0, -5, 0), 0),
                                     {{55.9f, 4.9f, 0}, 0},
                                     {{56, 0, 0}, -1},
                                     {{10, 5, 0}, -1},
                                     {{10, 5.5f, 0}, 1}}) {
    EXPECT_EQ(thing->GetFloor(point), floor) << point.x << "," << point.y;
  }
  // Lowering floor 1 to y 4 makes both floors contain y 4.5, and the one with the higher index is
  // chosen.
  CameraControl().m_FloorRects[1].y = 4;
  EXPECT_EQ(thing->GetFloor({10, 4.5f, 0}), 1);

  // Outside every floor it keeps the one it had.
  thing->FindFloor({-10, 0, 0});
  EXPECT_EQ(thing->m_Floor(), 0);
}

TEST_F(ObjectsTest, AThingThatMayNotBeTouchedIgnoresEveryTouch) {
  const auto thing = Loose({22, -3});
  const Thing near = Marker({22.2f, -3});
  for (const ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
    thing->AddEvent(type, near, Note(near, EnumName(type)), 1);
  const Vec3 pointer = WithZ(PixelAt(Vec2(thing->Position())), 0);
  // Calls the thing directly, without the input process, so the thing itself has to refuse the
  // touch.
  const auto touch = [&] {
    thing->ActionDown(pointer);
    thing->ActionStay(pointer);
    thing->ActionUp(pointer);
  };
  thing->EnableInteraction(false);
  touch();
  EXPECT_FALSE(thing->m_Pressed);
  EXPECT_THAT(notes, IsEmpty());

  thing->EnableInteraction(true);
  touch();
  // Click comes before Up although Up was registered earlier: the kind of event sets the order,
  // not the registration.
  EXPECT_THAT(notes, ElementsAre("Down", "Hold", "Click", "Up"));
}

TEST_F(ObjectsTest, TheNearestLivingHandlerWithinReachRunsAfterTheClick) {
  const auto thing = Loose({22, -3});
  // These two lie exactly on the thing, nearer than the handler at 0.5, and would be chosen if the
  // dead ones were not passed over.
  const Thing gone = Marker({22, -3}), orphaned = Marker({22, -3}), maker = Marker({0, 0});
  const Thing near = Marker({22.5f, -3}), far = Marker({30, -3});
  thing->AddEvent(ActionType::Up, gone, Note(thing, "destroyed key"), 1);
  thing->AddEvent(ActionType::Up, orphaned, Note(maker, "destroyed maker"), 1);
  thing->AddEvent(ActionType::Up, near, Note(near, "up"), 1);
  thing->AddEvent(ActionType::Up, near, Note(near, "second registration"), 1);
  // A Down handler runs at any distance, here 8 with a reach of 1, while the same distance
  // silences the Hold handler.
  thing->AddEvent(ActionType::Down, far, Note(far, "down"), 1);
  thing->AddEvent(ActionType::Hold, far, Note(far, "out of reach"), 1);
  thing->AddEvent(ActionType::Click, near, Note(near, "click"), 1);
  DestroyImmediate(gone);
  DestroyImmediate(maker);

  Press({22, -2.7f});
  Step();
  Release();
  EXPECT_THAT(notes, ElementsAre("down", "click", "up"));
  // The dead entries are gone, and the second registration for the same key has not added another.
  EXPECT_EQ(thing->m_ExtraUpEvent.Count(), 1);
}

TEST_F(ObjectsTest, ACaughtThingStaysInTheFingerAndFallsAnew) {
  const auto thing = Loose({22, 4});
  thing->m_HitGroundDelegate = Note(thing, "landed");
  // Five frames are enough to be falling but not to land, so the catch interrupts a fall in
  // progress.
  Step(5);
  Carry(thing->Owner(), {24, 2});
  Advance(1);
  EXPECT_THAT(thing, IsAt(24, 2));
  EXPECT_FALSE(thing->m_IsFalling);
  EXPECT_THAT(notes, IsEmpty());

  tests::SoundLog sounds;
  Release();
  Advance(0.5f);
  EXPECT_THAT(thing, IsAt(24, kGround));
  // Landing is reported once, for the new fall; the interrupted one leaves no callback behind.
  EXPECT_THAT(notes, ElementsAre("landed"));
  EXPECT_THAT(sounds.Take(), ElementsAre("effects/drop/drop"));
}

TEST_F(ObjectsTest, AThingPutInAVehicleRidesInItUntilItIsFirstLetGo) {
  const auto thing = Loose({22, -3});
  const Thing vehicle = Marker({20, -4});
  thing->MoveToAmbulance(vehicle);
  EXPECT_EQ(thing->Owner().Parent(), vehicle);
  EXPECT_EQ(thing->Owner().LocalPosition().z, -1);

  Drag(thing->Owner(), {24, 0});
  EXPECT_EQ(thing->Owner().Parent(), &CurrentFloorObject());

  // A plain SetParent does not count as being put in: the same drag now ends with the thing still
  // in the vehicle.
  thing->Owner().SetParent(vehicle);
  Drag(thing->Owner(), {26, 0});
  EXPECT_EQ(thing->Owner().Parent(), vehicle);
}

TEST_F(ObjectsTest, AFallLastsATenthOfASecondForEachUnitOfHeightAndABounceTwiceThat) {
  const auto drop = [this](float height, UITweener::Method method) {
    // Gravity waits for ApplyGravity, so that height, method and delegate are all in place before
    // the fall begins.
    const auto thing = Loose({22, 0}, "GravityObject: {m_DontUseGravityOnStart: true}");
    thing->m_FallMethod = method;
    // Shifting by the height less the present ground distance leaves the thing exactly that height
    // above whatever ground it finds.
    thing->SetPosition(thing->Position() + Vec3(0, height - thing->GetGroundDistance(), 0));
    thing->m_HitGroundDelegate = Note(thing, "landed");
    notes.clear();
    thing->ApplyGravity(false);
    return thing;
  };
  // The time is held between 0.1 and 2 s: a height of 5 takes 0.5 s, but 0.5 takes 0.1 instead of
  // 0.05, and 30 takes 2 instead of 3. Each fall is checked 0.04 s before and 0.02 s after its
  // end.
  for (const auto& [height, seconds] : {std::pair(5.f, 0.5f), {0.5f, 0.1f}, {30, 2}}) {
    const auto thing = drop(height, UITweener::Method::EaseIn);
    Advance(seconds - 0.04f);
    EXPECT_THAT(notes, IsEmpty()) << height;
    Advance(0.06f);
    EXPECT_THAT(notes, ElementsAre("landed")) << height;
    DestroyImmediate(thing->Owner());
  }

  // A bounce lands as it first touches the ground, and goes on bouncing for the rest of its second.
  const auto ball = drop(5, UITweener::Method::BounceIn);
  Advance(0.5f);
  EXPECT_THAT(notes, ElementsAre("landed"));
  EXPECT_TRUE(ball->GetComponent<TweenPositionY>());
  Advance(0.55f);
  EXPECT_FALSE(ball->GetComponent<TweenPositionY>());
  // The later touches of the bounce do not report a landing again.
  EXPECT_THAT(notes, ElementsAre("landed"));
}

TEST_F(ObjectsTest, AThingSlidesOntoALedgeButNotToDistantGround) {
  const Thing table = Put("base/surface", {23, -1});
  const auto overhanging = Loose({21.85f, 1});
  Advance(0.5f);
  // The thing was partly beside the table and is moved 0.2 to the right to stand on it.
  EXPECT_THAT(overhanging, IsAt(22.05f, -1));
  EXPECT_EQ(overhanging->Owner().Parent(), table);

  // Its left foot has no ground at all, and the ray from its right one would find the table far away.
  Put("{layer: 9, position: [32.3, -2], BoxCollider: {size: [0.4, 0.2]}}");
  Put("{layer: 9, position: [25, 1], BoxCollider: {}}");
  // The mask leaves layer 9 as the thing's only ground, so it may not fall to the ordinary floor
  // either.
  const auto hanging = Loose({32, 1}, "GravityObject: {m_Mask: [9]}");
  Advance(0.5f);
  EXPECT_THAT(hanging, IsAt(32, 1));
}

TEST_F(ObjectsTest, AThingLandsNeitherOnItselfNorOnGroundThatHasGone) {
  const Thing table = Put("base/surface", {23, -1});
  // The tray is on a layer that counts as ground and moves with the thing. If it were accepted,
  // the thing would stop near y 3.
  const auto thing = Loose({23, 3}, "children: {Tray: {layer: 8, BoxCollider: {}}}");
  DestroyImmediate(table);
  Advance(1);
  EXPECT_THAT(thing, IsAt(23, kGround));
  EXPECT_EQ(thing->Owner().Parent()->Name(), "Ground");
}

TEST_F(ObjectsTest, FurnitureCarriesThingsAtItsOwnDepth) {
  const Thing cart = Put("base/furniture", {22, -3});
  const auto cargo = Loose({22, 0});
  Advance(0.5f);
  Drag(cart, {24, -4});
  // Smaller z is nearer to the camera, so the cargo stays just in front of the cart at whatever
  // depth the cart is dragged to.
  EXPECT_THAT(cargo->Position(), IsNear(cart->Position() + Vec3(0, 1.2f, -0.06f), 0.01f));
}

TEST_F(ObjectsTest, OnlyThingsThatMayChangeFloorLandInTheElevator) {
  // Both start above the cabin, and the flag alone decides that one lands in it and the other on
  // the ground.
  const auto rider = Loose({27.5f, 0}),
             stayer = Loose({28.5f, 0}, "GravityObject: {m_CanChangeFloor: false}");
  Advance(0.5f);
  EXPECT_EQ(rider->Owner().Parent()->Name(), "Cabin");
  EXPECT_THAT(stayer, IsAt(28.5f, kGround));
}

TEST_F(ObjectsTest, AFlungThingThatIsTakenSlidesNoFurther) {
  const auto ball = Put("things/ball", {22, -3})->GetComponent<InertableObject>();
  const Thing holder = Marker({24, -3});
  // Does what a holder does when it takes a thing: end the fall, switch gravity off, set the
  // position. The speed from the fling is left for the ball to drop by itself.
  const auto take = [&] {
    CancelFall(ball->Owner());
    ball->EnableGravity(false);
    ball->SetPosition(holder->Position());
  };
  ball->AddEvent(ActionType::Up, holder, {holder, take}, 1);
  Press({22, -2.7f});
  // Several moves in one direction build up the power that would roll the ball on after the
  // release.
  for (float x : {22.5f, 23.f, 23.5f, 24.f}) MoveTo({x, -2.7f});
  ball->m_StopRide = Note(ball, "stopped");
  Release();
  Advance(0.2f);
  EXPECT_THAT(ball, IsAt(24, -3));
  EXPECT_THAT(notes, ElementsAre("stopped"));
}

TEST_F(ObjectsTest, OnlyAFlingStrongerThanAThirdRollsButEveryPowerDiesAwayAndEndsTheRide) {
  const auto ball = Put("things/ball", {22, -3})->GetComponent<InertableObject>();
  // The ball has to be at rest, or x would be no fixed point to measure the rolls from.
  Advance(2);
  const float x = ball->Position().x;
  // Sets both powers by hand in place of a drag. The ride counts as starting while the present
  // power still equals that of the release.
  const auto ride = [&](float power, float at_release) {
    ball->m_DragPower = power;
    ball->m_InitialDragPower = at_release;
    ball->m_StartRide = Note(ball, "start");
    ball->m_StopRide = Note(ball, "stop");
    notes.clear();
  };

  ride(0.3f, 0.3f);
  Step();
  EXPECT_THAT(notes, ElementsAre("start"));
  // Each frame divides the power by 1.05, so 0.3 becomes about 0.286.
  EXPECT_NEAR(ball->m_DragPower, 0.3f / 1.05f, 1e-5);
  Advance(1.5f);
  EXPECT_THAT(notes, ElementsAre("start", "stop"));
  // 0.3 is under a third: the ride starts and stops, but the ball does not move.
  EXPECT_FLOAT_EQ(ball->Position().x, x);

  // Power that the last frames of a short drag averaged down no longer equals the release's: no start.
  ride(0.4f, 0.8f);
  Advance(1);
  EXPECT_GT(ball->Position().x, x + 1);
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("stop"));
}

TEST_F(ObjectsTest, AHeldThingIgnoresOtherFingers) {
  const auto thing = Loose({22, -3});
  Carry(thing->Owner(), {24, 0});
  Press({24, 0.3f}, 1);
  // The second finger touches the thing and moves away; the thing must stay with the first.
  MoveTo({30, 2}, 1);
  Release(1);
  EXPECT_THAT(thing, IsAt(24, 0));
  EXPECT_TRUE(thing->m_Pressed);
}

TEST_F(ObjectsTest, AFingerLiftedOverTheGuiOrUnseenStillLetsGo) {
  // The bar covers the top of the screen, so the finger lifted at y 4.5 is over the interface and
  // no longer over the world.
  Make("{Canvas: {}, children: {Bar: {RectTransform: {anchor: StretchTop, size: [0, 300]}, Image: {}}}}");
  const auto thing = Loose({22, -3});
  Carry(thing->Owner(), {24, 0});
  MoveTo({24, 4.5f});
  Release();
  Advance(0.5f);
  EXPECT_FALSE(thing->m_Pressed);
  EXPECT_THAT(thing, IsAt(24, kGround));

  // The first frame without a touch lets go of what a release that nobody read has left held.
  Carry(thing->Owner(), {24, 0});
  // With inputs off the release goes unread, and the thing is still held when they come back on.
  Inputs().EnableInputs(false);
  Release();
  Inputs().EnableInputs(true);
  Advance(0.5f);
  EXPECT_FALSE(thing->m_Pressed);
  EXPECT_THAT(thing, IsAt(24, kGround));
}

TEST_F(ObjectsTest, AThingIsHandedToTheFingerThatAskedAndNotToTheNewest) {
  const auto hanger = Put("base/pressable", {22, 1})->GetComponent<InteractableObject>();
  const auto garment = Loose({23, -3}), other = Loose({32, -3});
  Press({22, 1});
  Carry(other->Owner(), {32, 0}, 1);
  // The handler runs while finger 0 holds the hanger, although finger 1 was put down later. The
  // garment must go to finger 0, as the releases below show.
  hanger->AddEvent(ActionType::Hold, hanger->Owner(),
                   {hanger, [&] { Inputs().ForceObjectDown(garment->Owner()); }}, 1);
  Step();
  EXPECT_TRUE(garment->m_Pressed);
  EXPECT_FALSE(hanger->m_Pressed);
  Release();
  EXPECT_FALSE(garment->m_Pressed);
  EXPECT_TRUE(other->m_Pressed);
  Release(1);
  EXPECT_FALSE(other->m_Pressed);
}

TEST_F(ObjectsTest, ADiscardedThingLeavesFingerAndKeeperAndIsNotSnapped) {
  // Stands in for whatever holds the thing and records what it is told to let go of.
  struct Keeper : Component, IKeeper {
    void LetGoOf(SceneObject& thing) override { freed = thing; }
    Handle<SceneObject> freed;
  };
  const auto thing = Loose({22, -3});
  Carry(thing->Owner(), {24, 0});
  const auto keeper = thing->Owner().Parent()->AddComponent<Keeper>();
  // Lies within reach at distance 0, so it would run if discarding went through an ordinary
  // release.
  thing->AddEvent(ActionType::Up, thing->Owner(), Note(thing, "snapped"), 1);

  Discard(thing->Owner(), 0.5f);
  // Neither the finger that held the thing nor a new one can move it in the half second before it
  // is destroyed.
  MoveTo({26, 2});
  Press({24, 0.3f}, 1);
  EXPECT_EQ(keeper->freed, &thing->Owner());
  EXPECT_THAT(thing, IsAt(24, 0));
  EXPECT_FALSE(thing->m_Pressed);
  EXPECT_THAT(notes, IsEmpty());
  Advance(0.6f);
  EXPECT_FALSE(thing);
}

// Adds lookups for the elevator. A button's position is read at each call, because the cabin moves
// with the rides, and the active floors are listed from the lowest up, which lets tests compare
// them in order.
class ElevatorTest : public ObjectsTest {
 protected:
  static Vec2 Button(int floor) {
    return Scenes::FindObject(fmt::format("Cabin/Button{}", floor))->Position();
  }
  static std::vector<int> ActiveFloors() {
    std::vector<int> active;
    for (int floor = 0; floor < 4; ++floor) {
      if (FloorObject(floor).IsActiveSelf()) active.push_back(floor);
    }
    return active;
  }
};

TEST_F(ElevatorTest, OfTwoPressedButtonsTheFirstReleasedStartsTheOnlyRide) {
  Press(Button(3));
  Press(Button(1), 1);
  // Finger 0 lets go of button 3 first, so the ride goes to floor 3, at 3 * 10.5 = 31.5. Releasing
  // button 1 during the ride changes nothing.
  Release();
  Advance(1.2f);
  EXPECT_THAT(ActiveFloors(), ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(Inputs().m_InputsEnabled);
  Release(1);
  Advance(0.7f);
  EXPECT_THAT(ActiveFloors(), ElementsAre(3));
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 31.5f);
  EXPECT_TRUE(Inputs().m_InputsEnabled);
}

// Closing the panel moves the camera too, and that is no ride: the fingers let go and the first leg waits.
TEST_F(ElevatorTest, ARideThatClosesThePeoplePanelStillStopsTheFingersAndWaitsForIt) {
  App::Instance()->m_CharSelectionR->TogglePanel();
  Advance(0.5f);
  const auto thing = Loose({22, -3});
  Carry(thing->Owner(), {24, 0});
  App::Instance()->UpperFloor();
  EXPECT_FALSE(thing->m_Pressed);
  EXPECT_FALSE(Inputs().m_InputsEnabled);
  Advance(1.5f);
  // With the panel closed the same ride takes less than 1.2 s. Here the camera is still short of
  // the floor at 1.5 s and has arrived at 1.8 s.
  EXPECT_LT(CameraControl().GetCameraPosition().y, 10.4f);
  Advance(0.3f);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 10.5f);
  EXPECT_TRUE(Inputs().m_InputsEnabled);
}

TEST_F(ElevatorTest, WhatLandsOrStillBouncesAfterTheDepartureArrivesOnTheNewFloor) {
  // Both are above the cabin and in the air when the ride begins, one about to land and one to
  // bounce for longer than that.
  const auto late = Loose({27.5f, 0.5f}), ball = Loose({28.5f, 4}, "GravityObject: {m_FallMethod: BounceIn}");
  App::Instance()->UpperFloor();
  Advance(2);
  EXPECT_EQ(late->m_Floor(), 1);
  EXPECT_THAT(late, IsAt(27.5f, 8.7f));
  EXPECT_THAT(ball, IsAt(28.5f, 8.7f));
}

TEST_F(ElevatorTest, WhatTheReleaseThatARideForcesLetsLooseStaysOnItsFloor) {
  const auto binned = Loose({34, -3}, "GravityObject: {m_CanRecycle: true}");
  Put("washroom/recycling_bin", {31, -1});
  const Thing strip = Put("treatments/pill_strip", {22, -3});
  const Thing pill = strip->Find("RedPill");
  Carry(binned->Owner(), {31, -0.5f}, 2);
  // Three fingers are down: 0 on the strip, 1 on the button and 2 holding a thing over the bin.
  // Releasing the button starts the ride, which makes the other two let go.
  Press(Vec2(strip->Position()) + Vec2(0, 0.38f));
  Press(Button(1), 1);
  Release(1);
  // What comes loose has to join the floor that the ride leaves, even though the ride has already
  // begun.
  EXPECT_EQ(pill->Parent(), &FloorObject(0));
  EXPECT_EQ(binned->Owner().Parent(), &FloorObject(0));
}

TEST_F(ElevatorTest, WhatFallsOutOfTheCabinAsTheGameIsEnteredElsewhereLandsOnItsOwnFloor) {
  const auto rider = Loose({28, -1});
  Advance(1);
  // Taken out of the cabin to x 22 and let go in the air, so the switch happens during the fall.
  Drag(rider->Owner(), {22, 2});
  ASSERT_TRUE(rider->m_IsFalling);
  CameraControl().FastElevatorSwitch(3);
  EXPECT_TRUE(rider->Owner().IsWithin(FloorObject(0)));
  EXPECT_EQ(rider->m_Floor(), 0);
  // Below y 0 is floor 0; the ground of the higher floors starts well above that.
  EXPECT_LT(rider->Position().y, 0);
}

TEST_F(ElevatorTest, WhatAHandDropsForWhatARideForcesIntoItStaysOnItsFloor) {
  const auto nurse = Put("people/doctor_kofi", {22, -4})->GetComponent<Character>();
  const auto held = Put("treatments/cold_pack", {24, -4})->GetComponent<MountRefactor>();
  nurse->m_RightTrigger->PutOn(*held);
  const Thing other = Put("treatments/cold_pack", {33, -4});
  Carry(other, Vec2(nurse->m_RightTrigger->Position()));
  Press(Button(1), 1);
  // The forced release puts the second pack in the hand, which drops the first one. Neither was
  // let go by the player, and the dropped one must still stay on floor 0.
  Release(1);
  ASSERT_EQ(nurse->m_RightTrigger->m_MountedObject, other->GetComponent<MountRefactor>());
  Advance(2);
  EXPECT_TRUE(held->Owner().IsWithin(FloorObject(0)));
  EXPECT_LT(held->Position().y, 0);
}

TEST_F(ElevatorTest, AnInstantSwitchCancelsTheRide) {
  CameraControl().ElevatorSwitchFloor(3, -1);
  Advance(0.8f);
  CameraControl().FastElevatorSwitch(1);
  // Long enough for the cancelled ride to floor 3 to have ended, so any step left over from it
  // would show in the camera, the cabin or the active floors.
  Advance(2);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 10.5f);
  EXPECT_FLOAT_EQ(CameraControl().m_ElevatorCollider->Position().y, 10.5f);
  EXPECT_THAT(ActiveFloors(), ElementsAre(1));
  EXPECT_TRUE(Inputs().m_InputsEnabled);
}

// Coming in on another floor moves the cabin at once: what is still falling in it lands there first.
TEST_F(ElevatorTest, AnInstantSwitchTakesAlongWhatStillFallsInTheCabin) {
  const auto rider = Loose({28.5f, 0});
  Advance(0.5f);
  // Lifts the rider off the cabin floor again, so that it is falling when the switch comes.
  Carry(rider->Owner(), {28.5f, 0});
  ASSERT_EQ(rider->Owner().Parent()->Name(), "Cabin");
  Release();
  ASSERT_TRUE(rider->m_IsFalling);
  CameraControl().FastElevatorSwitch(2);
  Advance(1);
  // Floor 2 lies 21 higher, and 21 - 1.8 = 19.2.
  EXPECT_THAT(rider, IsAt(28.5f, 19.2f));
  EXPECT_EQ(rider->m_Floor(), 2);
}

TEST_F(ElevatorTest, TheCabinsButtonsLetTheDoorsCloseFirstAndTheScreensArrowsGoAtOnce) {
  CameraControl().ElevatorSwitchFloor(1, -1);
  Advance(0.6f);
  // After 0.6 s the camera has not moved, whereas the ride by arrow below is under way after the
  // same time.
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 0);
  Advance(1.2f);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 10.5f);

  App::Instance()->LowerFloor();
  Advance(0.6f);
  EXPECT_LT(CameraControl().GetCameraPosition().y, 10);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 0);
}

TEST_F(ElevatorTest, ARideOutOfTheBuildingIsOnlyLogged) {
  tests::LogCapture log;
  // The floors run from 0 to 3, so these are the nearest numbers outside at either end.
  CameraControl().ElevatorSwitchFloor(4, -1);
  CameraControl().ElevatorSwitchFloor(-1, 0);
  EXPECT_THAT(log.Lines(),
              testing::IsSupersetOf({
                  testing::HasSubstr("Trying to switch floor to 4 (out of bounds) when current floor is 0)"),
                  testing::HasSubstr("Trying to switch floor to -1 (out of bounds) when current floor is 0)"),
              }));
  // A refused ride may not leave the inputs switched off, since no arrival would switch them on
  // again.
  EXPECT_FALSE(CameraControl().IsRiding());
  EXPECT_TRUE(Inputs().m_InputsEnabled);
  Advance(2);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 0);
  EXPECT_THAT(ActiveFloors(), ElementsAre(0));
}

// Waking only the new floor, the camera would glide past empty sky between the two.
TEST_F(ElevatorTest, ARideWakesTheFloorsThatItPassesUntilItArrives) {
  for (const auto& [from, to, passing] : {std::tuple{0, 3, std::vector{0, 1, 2, 3}}, {3, 1, {1, 2, 3}}}) {
    // The instant switch gives each case its starting floor, whatever the case before left.
    CameraControl().FastElevatorSwitch(from);
    CameraControl().ElevatorSwitchFloor(to, 0);
    Advance(0.5f);
    // Going from 3 to 1 wakes 1, 2 and 3 but not 0, which the camera does not pass.
    EXPECT_EQ(ActiveFloors(), passing);
    Advance(1);
    EXPECT_THAT(ActiveFloors(), ElementsAre(to));
  }
}

// A device without ads has the placeholder manager, whose pacing object is none.
TEST_F(ElevatorTest, ARideWithAdsOffSaysThatThereIsNoPacing) {
  // The language is changed just for the initialisation, which picks the placeholder, and is set
  // back before the ride.
  Locale::SetLanguage(DeviceLanguage::Portuguese);
  services::AdsManager::Initialize(std::make_shared<services::InterstitialAdsProvider>(),
                                   std::make_shared<services::AttributionReporterNoOp>());
  Locale::SetLanguage(DeviceLanguage::English);
  ASSERT_EQ(services::AdsManager::Instance().value(), services::AdsManagerNonOperational::instance());
  App::Instance()->UpperFloor();
  // The ride logs this one error and still arrives.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("InterstitialAdsProvider was not set.")));
  Advance(1.2f);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 10.5f);
}

TEST_F(ElevatorTest, ARideCanBeRedirectedButNotOutOfTheBuilding) {
  App::Instance()->LowerFloor();
  EXPECT_FALSE(CameraControl().IsRiding());
  App::Instance()->UpperFloor();
  Advance(0.5f);
  // The second call counts from floor 1, where the ride is heading, and so leads to floor 2 at y
  // 21.
  App::Instance()->UpperFloor();
  Advance(1.2f);
  EXPECT_FLOAT_EQ(CameraControl().GetCameraPosition().y, 21);
  EXPECT_FLOAT_EQ(CameraControl().m_ElevatorCollider->Position().y, 21);
  EXPECT_THAT(ActiveFloors(), ElementsAre(2));
}

TEST_F(ObjectsTest, EachEdgePansItsOwnWayEvenBeyondTheBuilding) {
  // Both cameras start outside the building, one on each side, and the edge touched alone sets the
  // direction: 1 pans right, 0 pans left.
  for (const auto& [x, edge, way] : {std::tuple(-20.f, 1.f, 1.f), {80, 0, -1}}) {
    CameraControl().m_Camera->SetPosition({x, 0, 0});
    CameraControl().ProcessDragToEgdes(edge);
    // One call moves the camera by (1 / 0.85 - 1) * 0.5, about 0.088, of a fiftieth of
    // m_MoveSpeed.
    EXPECT_NEAR(CameraControl().GetCameraPosition().x - x,
                way * (1 / 0.85f - 1) * 0.5f * CameraControl().m_MoveSpeed / 50, 1e-4);
  }
}

TEST_F(ObjectsTest, AShadowFollowsTheFeetItStandsOn) {
  const auto thing = Loose({22, -3});
  const auto shadow = thing->GetComponent<RestingShadow>();
  const auto width = [&] { return shadow->WorldBounds()->width; };
  // The thing starts with feet 0.5 wide, and what the shadow has beyond that stays the same for
  // other widths.
  const float beyond_feet = width() - 0.5f;
  thing->GetComponent<ObjectBottom>()->m_Width = 2;
  EXPECT_NEAR(width(), 2 + beyond_feet, 1e-4);
  DestroyImmediate(thing->GetComponent<ObjectBottom>());
  EXPECT_EQ(width(), 0) << "without feet it has no size";
  // The shadow has to find the new feet by itself; it may not hold on to the destroyed ones.
  thing->Owner().AddComponent<ObjectBottom>([](ObjectBottom& feet) { feet.m_Width = 1; });
  EXPECT_NEAR(width(), 1 + beyond_feet, 1e-4) << "new feet";
}

TEST_F(ObjectsTest, KeptOnItsFloorAThingGoesByTheColliderAndFeetItHasNow) {
  const auto thing = Loose({22, -3});
  const Rect floor = thing->GetCorners(thing->m_Floor());
  // Asks for a place 10 beyond the right edge, so the answer shows how far the thing is held back.
  const auto beyond = [&] { return thing->GetOrdered({floor.Max().x + 10, -3, 0}, ZLayer::Idle); };
  EXPECT_NEAR(beyond().x, floor.Max().x - 0.4f, 1e-4);
  DestroyImmediate(thing->GetComponent<Collider>());
  EXPECT_NEAR(beyond().x, floor.Max().x + 10, 1e-4) << "without a collider nothing holds it back";
  thing->Owner().AddComponent<BoxCollider>([](BoxCollider& box) { box.SetSize({2, 2}); });
  // Half the collider's width stays inside the floor: a box 2 wide stops 1 before the edge.
  EXPECT_NEAR(beyond().x, floor.Max().x - 1, 1e-4) << "a new collider";

  // Taken with the original feet, as the value that the depth must return to at the end.
  const float depth = beyond().z;
  thing->GetComponent<ObjectBottom>()->m_Center = {0, 1, 0};
  EXPECT_GT(beyond().z, depth) << "feet further up stand further back";
  DestroyImmediate(thing->GetComponent<ObjectBottom>());
  EXPECT_NEAR(beyond().z, depth, 1e-4) << "new feet where it stands";
}

}  // namespace
}  // namespace game
