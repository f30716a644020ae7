/*
 * Drives a thermometer with the pointer against a standing person and checks when contact turns
 * into a reading and how long the reading stays. Press takes hold of it, MoveTo carries it onto or
 * off the person, and Advance or Step lets time run, so the order of these calls is the scenario
 * itself.
 */
#include "game/props/clinic/check_up/instruments.h"
#include "tests/support/sound_log.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CheckUpTest = tests::WorldTest;

TEST_F(CheckUpTest, TheThermometerReadsAfterHalfASecondAndAFreshReadingIsNotCutShort) {
  const Thing patient = Put("people/doctor_maya", {31, kGround});
  const auto thermometer = Put("check_up/thermometer", {23, kGround})->GetComponent<Thermometer>();
  const Thing column = thermometer->m_FillObj;
  const Vec2 armpit = Vec2(patient->Position()) + Vec2(0.4f, 1.2f), away(23, 1);
  tests::SoundLog sounds;
  const auto thermometer_sounds = [&] {
    std::vector<std::string> own = sounds.Take();
    // Sounds of other objects are dropped, since ElementsAre demands the exact list. Take also
    // empties the log, so each check sees what played since the one before.
    std::erase_if(own, [](const std::string& name) { return name.find("thermometer") == std::string::npos; });
    return own;
  };
  const auto hold_against_patient = [&](float seconds) {
    MoveTo(armpit);
    Advance(seconds);
  };
  const auto take_away = [&] {
    MoveTo(away);
    Advance(0.3f);
  };

  Press(Vec2(thermometer->Position()) + Vec2(0, 0.5f));
  hold_against_patient(0.35f);
  EXPECT_FALSE(thermometer->m_Extended);
  take_away();
  EXPECT_FALSE(thermometer->m_Current);
  // The 0.35 s of contact must not carry over, or two short touches would add up to a reading.
  EXPECT_EQ(thermometer->m_TimePassed, 0);

  hold_against_patient(0.7f);
  EXPECT_TRUE(thermometer->m_Extended);
  Advance(1);
  EXPECT_THAT(thermometer_sounds(), ElementsAre(HasSubstr("_on"), HasSubstr("_fill")));
  EXPECT_GE(column->LocalScale().y, 0.45f);
  EXPECT_LE(column->LocalScale().y, 0.8f);

  // Measured again within the four seconds, it keeps the new reading for four seconds of its own.
  take_away();
  hold_against_patient(0.7f);
  Advance(4);
  // About 6.2 s have passed since the first reading, so a timer left over from it would have
  // emptied the column by now.
  EXPECT_GE(column->LocalScale().y, 0.45f);
  Advance(1.5f);
  EXPECT_EQ(column->LocalScale().y, 0);
  EXPECT_THAT(thermometer_sounds(), ElementsAre(HasSubstr("_on"), HasSubstr("_fill"), HasSubstr("_fill")));
  Release();
}

TEST_F(CheckUpTest, TheThermometerReadsOnTheFrameAfterItsHalfSecondIsFull) {
  const Thing patient = Put("people/doctor_maya", {31, kGround});
  const auto thermometer = Put("check_up/thermometer", {23, kGround})->GetComponent<Thermometer>();
  Press(Vec2(thermometer->Position()) + Vec2(0, 0.5f));
  MoveTo(Vec2(patient->Position()) + Vec2(0.4f, 1.2f));
  // The bound of 120 frames keeps a thermometer that never counts from hanging the test.
  for (int frame = 0; frame < 120 && thermometer->m_TimePassed < 0.5f; ++frame) Step();
  ASSERT_TRUE(thermometer->m_Current);
  EXPECT_FALSE(thermometer->m_Extended);
  Step();
  EXPECT_TRUE(thermometer->m_Extended);
  Release();
}

}  // namespace
}  // namespace game
