/*
 * Checks the ambulance bay: fetching a waiting character, the sliding door, the bed, the mud and
 * the timed trip. Each test puts a fresh bay into the world, calls its parts directly and lets
 * time pass before it looks at the result. Several wait 6.5 s after FirstEntry, until the
 * character is aboard behind the shut door.
 */
#include "game/props/everyday/ambulance/ambulance.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/everyday/ambulance/car_doors.h"
#include "game/props/everyday/ambulance/car_seats.h"
#include "game/props/everyday/ambulance/dirt.h"
#include "game/world/characters/character.h"
#include "game/world/strip/char_selection_refactor.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

class AmbulanceTest : public tests::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    bay_ = Put("garage/bay", {0, 0});
  }

  template <class T>
  T& Part() const {
    return *bay_->GetComponentInChildren<T>();
  }
  // Moves the character to the GUI as well, which is where the ambulance tests expect to fetch one
  // from.
  static Handle<Character> Waiting() {
    const auto person = Put("people/doctor_kofi", {22, -4})->GetComponent<Character>();
    App::Instance()->m_CharSelectionR->MoveCharacterToGUI(*person);
    return person;
  }

  Thing bay_;
};

TEST_F(AmbulanceTest, FetchesNobodyWhomAFingerHolds) {
  const Handle<Character> person = Waiting();
  person->SetPressed(true);
  // The held character is left alone; once released, the same one is taken and becomes sick.
  Part<Ambulance>().FirstEntry();
  EXPECT_FALSE(Part<CarBedAnimationSnapper>().m_HoldingObject);

  person->SetPressed(false);
  Part<Ambulance>().CharacterToStretchers();
  EXPECT_TRUE(Part<CarBedAnimationSnapper>().m_HoldingObject);
  EXPECT_TRUE(person->IsSick());
}

TEST_F(AmbulanceTest, OpeningEnablesOnlyTheCollidersThatTheDoorSwitchedOff) {
  const Handle<Character> person = Waiting();
  const Handle<Collider> off_on_purpose = person->Owner().Find("BodyTrigger")->GetComponent<Collider>();
  // Switched off before the door shuts, so the door must not count this collider among those it
  // has to switch on again.
  off_on_purpose->SetEnabled(false);
  Part<Ambulance>().FirstEntry();
  Advance(6.5f);
  EXPECT_FALSE(person->GetComponent<Collider>()->IsEnabled());

  Part<CarSlidingDoor>().ActionDown({});
  EXPECT_TRUE(person->GetComponent<Collider>()->IsEnabled());
  EXPECT_FALSE(off_on_purpose->IsEnabled());
}

TEST_F(AmbulanceTest, TheBedTakesNobodyThroughTheShutDoor) {
  Part<Ambulance>().FirstEntry();
  Advance(6.5f);
  CameraControl().m_Camera->SetPosition(WithX(CameraControl().GetCameraPosition(), 8.5f));
  const Thing person = Put("people/doctor_kofi", {14, -4});
  const auto& body = *person->GetComponent<BoxCollider>();
  // A refused drop must leave the collider at the size it had before the drag.
  const Vec2 standing = body.Size();
  Drag(person, Vec2(Part<CarBedAnimationSnapper>().Position()) + Vec2(0, 0.3f));
  Advance(1);
  EXPECT_FALSE(Part<CarBedAnimationSnapper>().m_HoldingObject);
  EXPECT_EQ(body.Size(), standing);
}

TEST_F(AmbulanceTest, TheBackDoorReportsAColliderThatWentWhileItWasShut) {
  const Handle<Character> person = Waiting();
  Part<Ambulance>().FirstEntry();
  Advance(6.5f);
  // The door noted this collider when it shut. On opening it must report the gap and still enable
  // the others.
  DestroyImmediate(person->Owner().Find("BodyTrigger")->GetComponent<Collider>());
  Part<CarSlidingDoor>().ActionDown({});
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("ActionDown missing Collider in array")));
  EXPECT_TRUE(person->GetComponent<Collider>()->IsEnabled());
}

TEST_F(AmbulanceTest, MudThatIsRubbedAwayFreesItsSlotForFreshMud) {
  DirtPositions& mud = Part<DirtPositions>();
  const Handle<SceneObject> splash = mud.m_Dirt1[0];
  ASSERT_TRUE(splash);
  // The handle turns false once the splash is destroyed, which ends the loop early; 200 frames are
  // only the limit.
  for (int frame = 0; frame < 200 && splash; ++frame) {
    splash->GetComponentInChildren<Dirt>()->Clear();
    Step();
  }
  ASSERT_FALSE(splash);
  EXPECT_FALSE(mud.m_Dirt1[0]);

  mud.RecreateDirt();
  const Handle<SceneObject> fresh = mud.m_Dirt1[0];
  ASSERT_TRUE(fresh);
  // Full opacity shows that this is new mud and not the faded remains of the old.
  EXPECT_EQ(fresh->GetComponent<SpriteRenderer>()->color.a, 1);
  EXPECT_TRUE(fresh->IsActiveInHierarchy());
}

TEST_F(AmbulanceTest, ASecondGlimpseOfTheGarageDoesNotRestartTheArrival) {
  Part<GarageTrigger>().OnBecameVisible();
  Advance(0.8f);
  Part<GarageTrigger>().OnBecameVisible();
  // Now 7.2 s have passed since the first glimpse but only 6.4 s since the second, and the car
  // must already stand at its stop.
  Advance(6.4f);
  EXPECT_NEAR(Part<Ambulance>().Position().x, 8.5f, 0.001f);
}

// The 1.9 s drive out ends the trip's first leg: the car goes round to the left at once, full size, and the
// rest of the trip is timed from there.
TEST_F(AmbulanceTest, TheTripGoesOnTheMomentTheDriveOutEnds) {
  using testing::Contains, testing::HasSubstr, testing::Not, tests::IsNear;
  tests::SoundLog sounds;
  Waiting();
  Ambulance& car = Part<Ambulance>();
  car.DriveOut();
  // At 1.86 s the car is still driving out, small and short of -14; at 1.92 s it has jumped to the
  // left side.
  Advance(1.86f);
  EXPECT_GT(car.Owner().LocalPosition().x, -14);
  EXPECT_LT(car.Owner().LocalScale().x, 0.6f);
  Advance(0.06f);
  EXPECT_THAT(car.Owner().LocalPosition(), IsNear(Vec3(-28, 1.1f, 13)));
  // At 2.12 s it has not moved on, so the place was reached at once and not on the way to another.
  Advance(0.2f);
  EXPECT_THAT(car.Owner().LocalPosition(), IsNear(Vec3(-28, 1.1f, 13)));
  EXPECT_THAT(car.Owner().LocalScale(), IsNear(Vec3(1)));

  // The bed is still empty at 2.86 s and filled at 2.94 s, about 1 s after the first leg's end at
  // 1.9 s.
  Advance(0.74f);
  EXPECT_FALSE(Part<CarBedAnimationSnapper>().m_HoldingObject);
  Advance(0.08f);
  EXPECT_TRUE(Part<CarBedAnimationSnapper>().m_HoldingObject);
  // The horn falls between 20.36 s and 20.44 s, that is 18.5 s after the first leg.
  Advance(17.42f);
  EXPECT_THAT(sounds.Take(), Not(Contains(HasSubstr("signals/horn"))));
  Advance(0.08f);
  EXPECT_THAT(sounds.Take(), Contains(HasSubstr("signals/horn")));
  EXPECT_TRUE(car.m_InHospital);
}

}  // namespace
}  // namespace game
