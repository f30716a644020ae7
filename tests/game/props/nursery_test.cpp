/*
 * Snaps babies into nursery furniture and checks what the holder does to them: their colliders,
 * pose and sounds. One test pulls a baby out of an incubator by a child object, and the other
 * builds cots and potties that already hold a baby when they appear. Sounds are read in stretches,
 * because each Take starts a new one.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/props/clinic/nursery/baby.h"
#include "game/props/clinic/nursery/baby_snapper_holder.h"
#include "game/props/clinic/nursery/incubator.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using NurseryTest = tests::WorldTest;

TEST_F(NurseryTest, ABabyPulledOutOfTheClosedIncubatorCanBeTouchedAgain) {
  const Thing incubator = Put("nursery/incubator", {22, -2.35f});
  // The added Tag gives the baby a second place to press, two units above its origin, with a
  // collider of its own.
  const Thing baby = Put("nursery/babies/mia", {33, -4},
                         "children: {Tag: {position: [0, 2], BoxCollider: {size: [0.5, 0.5]}, "
                         "ChildCollider: {m_CanOrder: false}}}");
  const auto mattress = incubator->GetComponentInChildren<IncubatorSnapperHolder>();
  mattress->SimulateSnap(*baby->GetComponent<Snapper>());
  Step(60);
  mattress->m_Lid->ActionDown_Open();
  // With the baby's own collider off, the press below can reach it just through Tag.
  ASSERT_FALSE(baby->GetComponent<Collider>()->IsEnabled());

  Press(baby->Find("Tag")->Position());

  EXPECT_FALSE(mattress->m_HoldingObject);
  EXPECT_TRUE(baby->GetComponent<Collider>()->IsEnabled());
  // Getting the baby's collider back must not switch on those of its children as well: the nappy's
  // stays off.
  EXPECT_FALSE(baby->Find("DiapersHolder/FirstNappy")->GetComponent<Collider>()->IsEnabled());
}

// A baby placed from the start is snapped twice, both times in silence: only the potty's toot comes, each
// time.
TEST_F(NurseryTest, ABabyPlacedFromTheStartArrivesSilentlyAndIsPosed) {
  using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
  for (const auto& [holder, name, pose, toots] :
       {std::tuple{"nursery/cot", "Cot", "Lay", 0u}, {"nursery/potty", "BabyToilet", "Sit", 2u}}) {
    SCOPED_TRACE(holder);
    tests::SoundLog sounds;
    const Thing place =
        Put(fmt::format("{{template: {}, name: {}, position: [24, -1.45], BabySnapperHolder: "
                        "{{m_SnapObject: Otis}}, children: {{Otis: {{template: nursery/babies/otis}}}}}}",
                        holder, name));
    Advance(0.5f);
    const auto holding = place->GetComponent<BabySnapperHolder>();
    const Thing baby = place->Find("Otis");
    EXPECT_TRUE(holding->m_HoldingObject);
    EXPECT_TRUE(baby->GetComponent<Animator>()->GetBool(pose));
    EXPECT_EQ(baby->GetComponent<Baby>()->m_lastState, pose);
    const std::vector<std::string> heard = sounds.Take();
    EXPECT_EQ(heard.size(), toots);
    // all_of also holds for an empty list, so for the cot it is the count above that proves the
    // silence.
    EXPECT_TRUE(
        std::ranges::all_of(heard, [](const std::string& clip) { return clip.find("toot") != clip.npos; }));

    holding->GiveUp(*baby->GetComponent<Snapper>());
    // Given up and snapped again by hand, the same baby does make the snap sound, so the silence
    // belongs to the arrival alone.
    holding->SimulateSnap(*baby->GetComponent<Snapper>());
    Advance(1);
    EXPECT_THAT(sounds.Take(), testing::Contains(HasSubstr("custom/snap")));
    Destroy(place);
  }
}

}  // namespace
}  // namespace game
