#include "game/props/everyday/street/traffic.h"
#include "game/world/tweens/pose_tweens.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using StreetTest = tests::WorldTest;

TEST_F(StreetTest, ACarSentOffAgainIsNotTakenOffTheRoadByItsLastArrival) {
  const Thing traffic = Put("garage/traffic", {24, 0});
  BackgroundCars& cars = *traffic->GetComponent<BackgroundCars>();
  // The drives are sent off here, not by the traffic's own timer.
  cars.CancelInvoke();
  cars.RandomCarDrive();
  Thing car;
  for (const char* name : {"BGCar1", "BGCar2", "BGCar3"}) {
    if (traffic->Find(name)->IsActiveSelf()) car = traffic->Find(name);
  }
  ASSERT_TRUE(car);
  const TweenPosition& drive = *car->GetComponent<TweenPosition>();
  for (int frame = 0; frame < 400 && drive.IsEnabled(); ++frame) Step();
  ASSERT_FALSE(drive.IsEnabled());
  cars.CancelInvoke();

  // Within the two seconds after it arrived, the same car is chosen again.
  for (int tries = 0; tries < 100 && !drive.IsEnabled(); ++tries) cars.RandomCarDrive();
  ASSERT_TRUE(drive.IsEnabled());
  Advance(2.5f);
  EXPECT_TRUE(car->IsActiveSelf());
  EXPECT_TRUE(drive.IsEnabled());
}

}  // namespace
}  // namespace game
