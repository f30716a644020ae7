/*
 * Plays sounds under a holder object and checks their volume, life span and parameters as time
 * passes. The manager's keys come from the lists in the fixture, and a sound that has started
 * appears as a child of the holder, where Source reads it. Pausing and resuming drive the fades,
 * so the waits between the calls decide which volume a test sees.
 */
#include "game/world/audio/sound_manager2.h"

#include "game/world/audio/audio_controller2.h"
#include "tests/support/scene_test.h"

namespace game {
namespace {

using std::make_shared;

class MenuSoundsTest : public tests::SceneTest {
 protected:
  AudioSource& Source() const { return *holder->Child(0).GetComponent<AudioSource>(); }

  Handle<SoundManager2> manager = Make(R"(
    template: sound/menu_sounds
    SoundManager2:
      m_Parameters:
        m_CarSounds:
          - {m_SoundEnum: hum, m_AudioClip: kit/machines/hum}
          - {m_SoundEnum: click, m_FileName: ButtonClick}
          - {m_SoundEnum: empty}
        m_ToolbarSounds: [{m_SoundEnum: empty, m_AudioClip: kit/machines/fan}]
  )")
                                      ->GetComponent<SoundManager2>();
  Handle<SceneObject> holder = SceneObject::Create("Holder");
};

// No frame has passed yet, so the first step of the fade covers no time.
TEST_F(MenuSoundsTest, ALoopWaitsFadesInTurnsRoundAndRestsWhilePaused) {
  const auto noise = manager->CreateAudioLoop(Sounds::kMenuNoise, holder, {make_shared<AudioVolume>(0.3f)});
  // A loop that is paused before it ever started has no source yet; the first resume creates it.
  noise->Pause(true);
  EXPECT_EQ(holder->ChildCount(), 0);
  noise->Pause(false);
  EXPECT_EQ(Source().Name(), "Audio_music/menu/morning");
  EXPECT_EQ(Source().Volume(), 0);
  Advance(0.52f);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.3f);

  noise->Pause(true);
  Advance(0.2f);
  noise->Pause(false);
  // A fade takes half a second, so 0.2 s of fading out leaves 0.3 * (1 - 0.2 / 0.5) = 0.18, and
  // the resume goes on from there instead of from zero.
  EXPECT_NEAR(Source().Volume(), 0.18f, 0.02f);
  // The clip plays on while it fades out: 0.52 + 0.2 = 0.72 s.
  EXPECT_GT(Source().PlayPosition(), 0.7f);

  noise->Pause(true);
  Advance(0.5f);
  // Once the fade has run out the source is switched off, yet the loop can still be resumed.
  EXPECT_FALSE(Source().IsEnabled());
  noise->Pause(false);
  Advance(30);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.3f);
}

TEST_F(MenuSoundsTest, TheSoundSwitchSilencesALoopWithoutEndingIt) {
  manager->CreateAudioLoop(Sounds::kMenuMusic, holder)->Pause(false);
  // A clip this long cannot end within the two seconds below, so its playing on is not owed to a
  // restart.
  EXPECT_GE(Source().Clip()->Length(), 30);
  for (float volume : {0.f, 1.f}) {
    // The volume is static and outlives the loop; going from 0 to 1 leaves the music on.
    AudioController2::globalMusicVolume() = volume;
    Advance(1);
    EXPECT_EQ(Source().Volume(), volume);
    EXPECT_TRUE(Source().IsPlaying());
  }
}

TEST_F(MenuSoundsTest, AStoppedSoundCannotBeCalledBack) {
  const auto hum = manager->CreateAudio("hum", 0, true, holder, false);
  SoundManager2::StopEveryNotLoopedAudio(holder);
  hum->Pause(false);
  Advance(0.44f);
  // A stopped sound fades for half a second before it is finished, and the resume does not save
  // it.
  EXPECT_FALSE(hum->IsFinished());
  Advance(0.1f);
  EXPECT_TRUE(hum->IsFinished());
  EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(MenuSoundsTest, AOneOffEndsASecondAfterItsClip) {
  const auto hum = manager->CreateAudio("hum", 0, false, holder, false);
  // The hum lasts two seconds and the one-off is finished one second later, at 3 s: not yet at
  // 2.96, but at 3.04.
  Advance(2.96f);
  EXPECT_FALSE(hum->IsFinished());
  Advance(0.08f);
  EXPECT_TRUE(hum->IsFinished());
}

TEST_F(MenuSoundsTest, TheFirstEntryForAKeyDecides) {
  EXPECT_EQ(manager->GetClip("click")->Name(), "interface/buttons/click");
  // The toolbar list has a clip for this key, but the earlier entry without one wins, so the sound
  // is finished at once.
  EXPECT_TRUE(manager->CreateAudio("empty", 0, false, holder, false)->IsFinished());
  EXPECT_EQ(manager->CreateAudioLoop(Sounds::kNull, holder), nullptr);
  EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(MenuSoundsTest, ParametersReplaceTheirKindBeforeCreationAndApplyAtOnceAfter) {
  // A null among the parameters is allowed.
  const auto hum = manager->CreateAudioLoop("hum", holder, {make_shared<AudioVolume>(0.2f), nullptr});
  hum->SetParameter(make_shared<AudioVolume>(0.6f));
  hum->SetParameter(make_shared<AudioPauseStopTime>(0));
  hum->SetParameter(make_shared<AudioRandomTime>(true));
  hum->Pause(false);
  // With a pause time of 0 there is no fade, so the full volume is there at once, and 0.6 has
  // replaced 0.2.
  EXPECT_FLOAT_EQ(Source().Volume(), 0.6f);
  EXPECT_GT(Source().PlayPosition(), 0);
  hum->SetParameter(make_shared<AudioVolume>(0.1f));
  Step();
  EXPECT_FLOAT_EQ(Source().Volume(), 0.1f);

  // This also ends a sound made by CreateAudioLoop.
  SoundManager2::DestroyEveryNotLoopedAudio(holder);
  Step();
  EXPECT_TRUE(hum->IsFinished());
}

}  // namespace
}  // namespace game
