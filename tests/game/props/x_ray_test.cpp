/*
 * Lays a patient on an x-ray table, checks which bones the table shows, and follows prints from
 * the printer to a lightbox, to the floor and back. The fixture puts up a machine and a patient
 * with a broken right leg; LayDown snaps the patient to the table and Print taps the printer. A
 * print comes out only after somebody has lain down, so the tests call LayDown before they count
 * on one.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/props/clinic/x_ray/x_ray_prints.h"
#include "game/props/clinic/x_ray/x_ray_table.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/objects/custody.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using tests::IsNear;

class XRayTest : public tests::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    machine = Put("x_ray/machine", {22.5f, -1.2f});
    table = machine->GetComponentInChildren<XRaySnapper>();
    patient = Put("people/doctor_kofi", {20, kGround}, "SickMode: {m_SickType: BrokenLegRight}");
  }

  void LayDown() {
    // The snap is simulated without a finger, and the second after it gives the bones time to
    // reach their places before a test reads them.
    table->SimulateSnap(*patient->GetComponent<Snapper>());
    Advance(1);
  }
  SpritePtr RightShin() const {
    return table->m_RightLeg.at(1)->Child(0).GetComponent<SpriteRenderer>()->GetSprite();
  }
  /// Taps the printer and gives back the print that comes out, if one does. A print belongs to no floor
  /// until it is first picked up.
  Thing Print() const {
    const Thing printer = machine->Find("XrayPrinter");
    Tap(Vec2(printer->Position()) + Vec2(0.6f, 0.9f));
    Advance(1);
    const std::vector<Thing> roots = Scenes::AllRoots();
    // Searching from the back finds the last root of that name. The template is a child of the
    // printer and a hung print is a child of the board, so neither can be mistaken for a new
    // print.
    const auto last = std::ranges::find(roots | std::views::reverse, "XRay_Photo", &SceneObject::Name);
    return last == roots.rend() ? nullptr : *last;
  }

  Thing machine, patient;
  Handle<XRaySnapper> table;
};

TEST_F(XRayTest, BrokenBonesAreChosenAsThePatientLiesDown) {
  LayDown();
  EXPECT_EQ(RightShin(), table->m_BrokenLeg);
  EXPECT_EQ(table->m_LeftLeg.at(1)->Child(0).GetComponent<SpriteRenderer>()->GetSprite(),
            table->m_HealthyLeg);

  // Healing on the table leaves the picture as it was, because the sprites are picked during the
  // snap. The patient has to get off and lie down again for the healthy bone to show.
  patient->GetComponent<Character>()->Heal(ConditionType::BrokenLegRight);
  ASSERT_FALSE(patient->GetComponent<Character>()->IsSick());
  EXPECT_EQ(RightShin(), table->m_BrokenLeg);
  LetGo(*patient);
  LayDown();
  EXPECT_EQ(RightShin(), table->m_HealthyLeg);
}

TEST_F(XRayTest, ABoneThatThePatientLacksKeepsItsRestPoseAndTheOthersFollow) {
  Destroy(*patient->Find(rig::kLeftShin));
  // The frame lets the shin disappear before the table looks for the patient's bones.
  Step();
  const Vec3 knee = table->m_LeftLeg.at(1)->LocalPosition();
  LayDown();
  EXPECT_THAT(table->m_LeftLeg.at(1)->LocalPosition(), IsNear(knee));
  // The table's bones take the world positions of the patient's, moved by -1 in z. The thigh above
  // the missing shin and the foot of the other leg must still follow.
  EXPECT_THAT(table->m_LeftLeg.at(0)->Position(),
              IsNear(patient->Find(rig::kLeftThigh)->Position() + Vec3(0, 0, -1)));
  EXPECT_THAT(table->m_RightLeg.at(2)->Position(),
              IsNear(patient->Find(rig::kRightFoot)->Position() + Vec3(0, 0, -1)));
}

TEST_F(XRayTest, APrintComesOutOfThePrinterOntoItsTrayAndJoinsTheFloorWhenPickedUp) {
  LayDown();
  const Thing printer = machine->Find("XrayPrinter");
  // Read before printing, so that the check below can tell whether the template itself was moved.
  const Vec3 slot = printer->Find("XRay_Photo")->Position();
  const Thing print = Print();
  ASSERT_TRUE(print);
  EXPECT_FALSE(print->Parent());
  EXPECT_THAT(print->Position(), IsNear(printer->Find("TweenTarget")->Position()));
  EXPECT_THAT(print->Euler(), IsNear(Vec3()));
  EXPECT_THAT(printer->Find("XRay_Photo")->Position(), IsNear(slot)) << "the template stays in its slot";

  Press(Vec2(print->Position()));
  EXPECT_EQ(print->Parent(), &CameraControl().GetCurrentFloorObject());
  Release();
}

TEST_F(XRayTest, PrintsStackOnTheLightboxAndLieBackOnTheFloor) {
  EXPECT_FALSE(Print());
  LayDown();
  const Thing board = Put("{template: x_ray/lightbox, position: [33, 1.5, 0.6]}");
  std::vector<Thing> prints;
  for (const Vec2& place : {Vec2(-0.5f, 0.45f), Vec2(0.5f, 0.45f), Vec2(0.5f, -0.45f)}) {
    prints.push_back(Print());
    ASSERT_TRUE(prints.back());
    Drag(prints.back(), Vec2(board->Position()) + place);
    Advance(1);
  }
  EXPECT_FALSE(Print());
  // Each print hangs 0.01 in front of the one before: -0.01, -0.02, -0.03.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(prints[i]->LocalPosition().z, -0.01f * (i + 1), 1e-5f) << i;

  const Thing first = prints.front();
  SceneObject& picture = *first->Find("XRay_Photo");
  EXPECT_EQ(picture.GetComponent<SpriteRenderer>()->color.a, 0.75f);
  Drag(first, {35, -1});
  Advance(2);
  EXPECT_EQ(picture.GetComponent<SpriteRenderer>()->color.a, 1);
  // On the floor the picture lies tilted and opaque, and the press alone turns it upright again.
  EXPECT_THAT(picture.Euler(), IsNear(Vec3(71, 15, 0), 0.01f));
  Press(Vec2(first->Position()) + Vec2(0, 0.1f));
  EXPECT_THAT(picture.Euler(), IsNear(Vec3(0), 0.01f));
  MoveTo(Vec2(board->Position()) + Vec2(-0.5f, 0.45f));
  Advance(0.3f);
  Release();
  Advance(1);
  EXPECT_EQ(first->Parent(), board);
  // Two prints are left at -0.02 and -0.03. The returning one goes in front of the foremost, to
  // -0.04; a depth taken from the number of prints would give -0.03 again and collide with the
  // third.
  EXPECT_NEAR(first->LocalPosition().z, -0.04f, 1e-5f);
}

}  // namespace
}  // namespace game
