#include "game/props/everyday/shop/money.h"
#include "game/world/shortcuts.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using ShopTest = tests::WorldTest;

// A note is paid out onto its cash machine's floor, not at the top of the scene: when that floor goes to
// sleep before the note has come down on the machine's ledge (a ride ends in that very frame), the note
// sleeps with it instead of falling in the view of the floor that the ride came to.
TEST_F(ShopTest, ANotePaidOutAsItsFloorGoesToSleepSleepsWithIt) {
  CameraControl().FastElevatorSwitch(0);
  ATM& atm = *Put("shop/atm", {24, 0})->GetComponent<ATM>();
  atm.ActionClick(atm.Owner().Position());
  for (int frame = 0; frame < 300 && atm.m_CreatedMoney.empty(); ++frame) Step();
  ASSERT_EQ(atm.m_CreatedMoney.size(), 1u);
  const Handle<SceneObject> note = atm.m_CreatedMoney.front();
  CameraControl().FastElevatorSwitch(1);
  Step();
  EXPECT_FALSE(note->IsActiveInHierarchy());
  CameraControl().FastElevatorSwitch(0);
  Advance(1);
  EXPECT_TRUE(note->IsActiveInHierarchy());
  EXPECT_TRUE(note->IsWithin(FloorObject(0)));
}

}  // namespace
}  // namespace game
