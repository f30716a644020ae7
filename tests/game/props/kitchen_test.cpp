/*
 * Takes away the thing that a kitchen machine is working on and checks that the machine recovers.
 * Both tests start the machine, step until its work is visible, destroy the object at once and
 * then look at the machine's state.
 */
#include "game/props/everyday/kitchen/drinks_machines.h"
#include "game/props/everyday/kitchen/food_exchanger.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using KitchenTest = tests::WorldTest;

TEST_F(KitchenTest, TheFoodMachineIsReadyAgainWhateverBecomesOfItsDish) {
  const Thing machine = Put("kitchen/food_machine", {24, kGround});
  const FoodExchanger& exchanger = *machine->GetComponent<FoodExchanger>();
  Drag(Put("kitchen/foods/egg", {31, kGround}), Vec2(machine->Position()) + Vec2(0, 2));
  ASSERT_FALSE(exchanger.m_CanChange);

  Thing dish;
  // The dish appears some frames after the egg is dropped, so the search is repeated, with 200
  // frames as the limit.
  for (int frame = 0; frame < 200 && !dish; ++frame) {
    Step();
    dish = CameraControl().GetCurrentFloorObject().Find("Pancakes");
  }
  ASSERT_TRUE(dish);
  // Gone before it has slid onto the tray, as when it is eaten or binned at once.
  DestroyImmediate(dish);
  Advance(0.35f);
  EXPECT_TRUE(exchanger.m_CanChange);
}

TEST_F(KitchenTest, TheCoolerStopsPouringWhenItsCupGoes) {
  const Thing cooler = Put("kitchen/water_cooler", {24, kGround});
  const ParticleSystem& stream = *cooler->Find("Particle")->GetComponent<ParticleSystem>();
  cooler->GetComponent<WaterDispenser>()->ActionClick({});
  for (int frame = 0; frame < 200 && !stream.emission; ++frame) Step();
  ASSERT_TRUE(stream.emission);

  // The stream has to be running first, or the last check would pass without anything having
  // stopped it.
  DestroyImmediate(cooler->Find("PaperCup"));
  Step(2);
  EXPECT_FALSE(stream.emission);
}

}  // namespace
}  // namespace game
