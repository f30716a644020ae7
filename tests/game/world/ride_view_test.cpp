/*
 * Checks FirstSeen against a table of rides, each moving a 16 by 9 view from one rectangle to
 * another past a fixed box.
 */
#include <gmock/gmock.h>

#include "game/world/camera/ride_view.h"

namespace game {
namespace {

// A view of 16 by 9 rides up by 10, or down.
TEST(RideView, TellsWhenARideFirstShowsSomethingAndOrdersWhatItNeverShowsByNearness) {
  const Rect below{0, 0, 16, 9}, above{0, 10, 16, 9};
  const struct {
    const char* what;
    Rect from, to, bounds;
    // From 0 to 1 this is the share of the ride done when the box appears: the top edge, 9 + 10t,
    // meets a box at 14 when t = 0.5. A box never seen gets 1 plus its gap to the view, so 3
    // across and 4 up gives 1 + 5.
    float first_seen;
  } cases[] = {
      {"on view from the start", below, above, {2, 2, 1, 1}, 0},
      {"just above the view", below, above, {2, 9.5f, 1, 1}, 0.05f},
      {"halfway up", below, above, {2, 14, 1, 1}, 0.5f},
      {"at the top of the floor ridden to", below, above, {2, 18.5f, 1, 1}, 0.95f},
      {"tall, from halfway up", below, above, {2, 14, 1, 20}, 0.5f},
      {"beside the shaft", below, above, {20, 12, 1, 1}, 1 + 4},
      {"above the floor ridden to", below, above, {2, 21, 1, 1}, 1 + 2},
      {"beside and above", below, above, {19, 23, 1, 1}, 1 + 5},
      {"riding down, just below the view", above, below, {2, 9, 1, 0.5f}, 0.05f},
      {"riding down, near the bottom", above, below, {2, 3, 1, 1}, 0.6f},
      {"riding down, the floor left", above, below, {2, 12, 1, 1}, 0},
      {"no ride", below, below, {20, 2, 1, 1}, 1 + 4},
  };
  for (const auto& [what, from, to, bounds, first_seen] : cases) {
    EXPECT_NEAR(FirstSeen(from, to, bounds), first_seen, 1e-4f) << what;
  }
}

}  // namespace
}  // namespace game
