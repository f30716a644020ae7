/*
 * Steps the engine in frames of 0.02 seconds and checks when a source counts as playing, where in
 * its clip it is, and which starts reach the sound log. The tests cover pitch, loops, delays,
 * seeking and deactivation.
 */
#include "engine/audio/audio_source.h"

#include "tests/support/scene_test.h"
#include "tests/support/sound_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// With no sound device. The hum is two seconds long.
class AudioSourceTest : public tests::SceneTest {
 protected:
  Handle<AudioSource> source = Make("AudioSource: {clip: kit/machines/hum}")->GetComponent<AudioSource>();
  tests::SoundLog sounds;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitch) {
  for (float pitch : {1.f, 2.f, 0.5f}) {
    source->SetPitch(pitch);
    source->Play();
    // One frame short of the end: at pitch 0.5 the clip takes 4 seconds, so this stops at 3.98.
    Advance(2 / pitch - 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(AudioSourceTest, LoopsUntilToldOtherwise) {
  source->SetLoop(true);
  source->Play();
  Advance(4.5f);
  // Two full rounds take 4 seconds. With the loop off, the remaining 1.5 are still played.
  EXPECT_NEAR(source->PlayPosition(), 0.5f, 1e-3f);
  source->SetLoop(false);
  Advance(1.5f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADelayedStartIsAnnouncedWhenItSoundsAndCanBeCalledOff) {
  source->PlayDelayed(0.5f);
  Advance(0.48f);
  // A source waiting out its delay already counts as playing.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(sounds.Take(), IsEmpty());
  Step();
  EXPECT_THAT(sounds.Take(), ElementsAre("kit/machines/hum"));

  source->PlayDelayed(0.5f);
  source->Stop();
  Advance(1);
  EXPECT_THAT(sounds.Take(), IsEmpty());
}

TEST_F(AudioSourceTest, ASeekWhileDisabledHoldsForTheNextStartOnly) {
  source->SetPlayOnEnable(true);
  source->SetEnabled(false);
  source->Seek(1.5f);
  source->SetEnabled(true);
  Advance(0.2f);
  // Enabling starts from the sought 1.5, and 0.2 seconds have passed since.
  EXPECT_NEAR(source->PlayPosition(), 1.7f, 1e-3f);
  source->Play();
  EXPECT_EQ(source->PlayPosition(), 0);
}

TEST_F(AudioSourceTest, DeactivationEndsEverythingAndNothingStartsMeanwhile) {
  source->Play();
  source->PlayOneShot(source->Clip());
  source->Owner().SetActive(false);
  // A start while inactive is dropped, not saved up for the reactivation.
  source->Play();
  source->PlayOneShot(source->Clip());
  source->Owner().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAContentError) {
  EXPECT_ANY_THROW(Make("AudioSource: {clip: kit/machines/nothing}"));
}

}  // namespace
}  // namespace engine
