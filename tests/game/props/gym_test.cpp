/*
 * Puts a yoga carpet to sleep and wakes it again, first empty and then with someone on its seat,
 * and expects the seat's audio source to play after waking just in the seated round.
 */
#include "engine/audio/audio_source.h"
#include "game/props/everyday/gym/yoga.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using GymTest = tests::WorldTest;

TEST_F(GymTest, TheCarpetHumsOnItsFloorsReturnOnlyWhileSomeoneSitsOnIt) {
  for (const bool seated : {false, true}) {
    const Thing carpet = Put("gym/yoga_carpet", {24, kGround});
    YogaCarpetSnapper& seat = *carpet->Find("Seat")->GetComponent<YogaCarpetSnapper>();
    if (seated) seat.SimulateSnap(*Put("people/teen_lou", {30, kGround}));
    carpet->SetActive(false);
    Step();
    carpet->SetActive(true);
    Step();
    EXPECT_EQ(seat.GetComponent<AudioSource>()->IsPlaying(), seated) << seated;
  }
}

}  // namespace
}  // namespace game
