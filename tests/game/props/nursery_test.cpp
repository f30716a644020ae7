#include "engine/physics/collider.h"
#include "game/props/clinic/nursery/incubator.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using NurseryTest = tests::WorldTest;

TEST_F(NurseryTest, ABabyPulledOutOfTheClosedIncubatorCanBeTouchedAgain) {
  const Thing incubator = Put("nursery/incubator", {22, -2.35f});
  const Thing baby = Put("nursery/babies/mia", {33, -4},
                         "children: {Tag: {position: [0, 2], BoxCollider: {size: [0.5, 0.5]}, "
                         "ChildCollider: {m_CanOrder: false}}}");
  const auto mattress = incubator->GetComponentInChildren<IncubatorSnapperHolder>();
  mattress->SimulateSnap(*baby->GetComponent<Snapper>());
  Step(60);
  mattress->m_Lid->ActionDown_Open();
  ASSERT_FALSE(baby->GetComponent<Collider>()->IsEnabled());

  Press(baby->Find("Tag")->Position());

  EXPECT_FALSE(mattress->m_HoldingObject);
  EXPECT_TRUE(baby->GetComponent<Collider>()->IsEnabled());
  EXPECT_FALSE(baby->Find("DiapersHolder/FirstNappy")->GetComponent<Collider>()->IsEnabled());
}

}  // namespace
}  // namespace game
