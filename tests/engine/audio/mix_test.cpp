/*
 * Records what the mixer really produces and judges it by measurements: peak for loudness, upward
 * zero crossings for pitch, and the largest step between samples for clicks. Listen alternates one
 * engine frame with recording the 1/50 second of stereo that belongs to it, so changes made by a
 * test arrive as they would in a running game. Tests set up sources, listen, and mostly compare
 * one recording with another or with a known ratio.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/data/resources.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

/// What came out of one loudspeaker.
struct Track {
  std::vector<float> samples;

  // Looks at both directions, as a wave need not be symmetrical. There must be at least one
  // sample, since the maximum of an empty range is undefined.
  float Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }
  /// The largest step from one sample to the next: a click shows here.
  float Steepest() const {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
  }
  float Frequency() const {
    int waves = 0;
    // Counts one upward crossing of zero per wave. Over 0.24 seconds one wave more or less changes
    // the result by about 4 Hz, hence the wide tolerances in the tests.
    for (size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
    return 1.f * waves * Mixer::kRecordingRate / samples.size();
  }
};

struct Stereo {
  Track left, right;
};

/// Listens to the real mix.
class MixTest : public tests::SceneTest {
 protected:
  static constexpr float kSilence = 1e-4f;

  Stereo Listen(float seconds) {
    Stereo heard;
    std::vector<float> frame(2 * Mixer::kRecordingRate / 50);
    // Rounded, because a product such as 0.28f * 50 may fall just short of a whole number and lose
    // a frame.
    for (int i = 0; i < std::lround(seconds * 50); ++i) {
      Step();
      mixer.Record(frame);
      for (size_t n = 0; n < frame.size(); ++n)
        (n % 2 ? heard.right : heard.left).samples.push_back(frame[n]);
    }
    return heard;
  }

  /// Gives changes the time to arrive.
  Stereo ListenSettled() {
    Listen(0.06f);
    return Listen(0.24f);
  }

  static Handle<AudioSource> Source(std::string_view fields) {
    return Make(fmt::format("AudioSource: {{play_on_enable: true, {}}}", fields))
        ->GetComponent<AudioSource>();
  }

  Mixer& mixer = Audio::OpenRecording();
};

TEST_F(MixTest, VolumesMultiplyAndPanTakesSides) {
  const auto source = Source("clip: kit/signals/beep, loop: true");
  const Stereo full = ListenSettled();
  EXPECT_GT(full.left.Peak(), 0.05f);
  EXPECT_NEAR(full.left.Peak(), full.right.Peak(), 1e-3f);

  source->SetVolume(0.5f);
  AudioListener::SetVolume(0.5f);
  // Half of the source's volume times half of the listener's.
  EXPECT_NEAR(ListenSettled().left.Peak() / full.left.Peak(), 0.25f, 0.01f);

  source->SetPan(1);
  const Stereo panned = ListenSettled();
  EXPECT_GT(panned.right.Peak(), 10 * panned.left.Peak());

  AudioListener::SetVolume(0);
  EXPECT_LT(ListenSettled().right.Peak(), kSilence);
}

TEST_F(MixTest, PanSetsTheGainOfEachSide) {
  const auto source = Source("clip: kit/signals/beep, loop: true");
  // The yardstick for the cases below: a centred source, whose sides have a gain of 0.5957, which
  // is 4.5 dB down.
  const float middle = ListenSettled().left.Peak();
  struct Case {
    float pan, left, right;
  };
  // Each side is 4.5 dB down in the middle, and silent from a little past halfway to the other.
  for (const auto& [pan, left, right] :
       {Case{-1, 1, 0}, Case{-0.5f, 0.9985f, 0.0747f}, Case{0, 0.5957f, 0.5957f},
        Case{0.25f, 0.3018f, 0.8573f}, Case{0.75f, 0, 1}}) {
    source->SetPan(pan);
    const Stereo heard = ListenSettled();
    // Turns a peak back into a gain. Fully to the left, the left peak is about 1.68 times the
    // middle one, and 1.68 * 0.5957 gives 1.
    EXPECT_NEAR(heard.left.Peak() / middle * 0.5957f, left, 0.003f) << pan;
    EXPECT_NEAR(heard.right.Peak() / middle * 0.5957f, right, 0.003f) << pan;
  }
}

TEST_F(MixTest, PitchChangesTheNote) {
  const auto source = Source("clip: kit/signals/beep, loop: true");
  EXPECT_NEAR(ListenSettled().left.Frequency(), 1047, 25);
  source->SetPitch(1.5f);
  // 1047 * 1.5 is about 1570.
  EXPECT_NEAR(ListenSettled().left.Frequency(), 1570, 35);
}

TEST_F(MixTest, DelayAndSeekAreHeard) {
  const auto source = Source("clip: kit/toys/whistle_up");
  // Replaces the start that play_on_enable has already made, or the first 0.28 seconds would not
  // be silent.
  source->PlayDelayed(0.3f);
  EXPECT_LT(Listen(0.28f).left.Peak(), kSilence);
  // Passes the last frame of the delay, so that the next recording holds just the beginning of the
  // whistle, where it is low.
  Listen(0.02f);
  EXPECT_LT(Listen(0.04f).left.Frequency(), 600);
  source->Seek(0.35f);
  // One frame for the seek to be heard. At 0.35 seconds the whistle has climbed.
  Listen(0.02f);
  EXPECT_GT(Listen(0.04f).left.Frequency(), 950);
}

TEST_F(MixTest, AOneShotDoesNotCutAnEarlierOne) {
  const auto source = Source("");
  source->PlayOneShot(AudioClip::Load("kit/machines/hum"));
  source->PlayOneShot(AudioClip::Load("kit/signals/beep"));
  EXPECT_GT(Listen(0.1f).left.Frequency(), 700);
  Listen(1.6f);
  // This covers 1.7 to 2.0 seconds, the last stretch of the hum, which the beep must not have
  // ended. Silence follows.
  EXPECT_GT(Listen(0.3f).left.Peak(), 0.02f);
  EXPECT_LT(ListenSettled().left.Peak(), kSilence);
}

TEST_F(MixTest, ASoundThatIsCutOffFadesWithoutAClick) {
  // Different lengths cut the hum at different points of its wave, so a cut that happens to fall
  // near zero cannot hide a click.
  for (int frames : {11, 12, 13}) {
    const auto source = Source("clip: kit/machines/hum, loop: true");
    const float steepest = Listen(frames / 50.f).left.Steepest();
    // The last frame before the cut is kept and joined to what follows, so that the step at the
    // seam is measured too.
    Track heard = Listen(0.02f).left;
    DestroyImmediate(source->Owner());
    std::ranges::copy(Listen(0.1f).left.samples, std::back_inserter(heard.samples));
    EXPECT_LT(heard.Steepest(), 1.5f * steepest);
    EXPECT_LT(Listen(0.1f).left.Peak(), kSilence);
  }
}

TEST_F(MixTest, FarTooManySoundsAtOnceDoNotClip) {
  for (int i = 0; i < 20; ++i) Source("clip: effects/drop/ball");
  for (const std::string& file : Resources::ListFiles("sounds/effects")) {
    // Clip names have no file extension.
    Source("clip: effects/" + file.substr(0, file.rfind('.')));
  }
  const Track din = Listen(1).left;
  // Loud enough to show that the crowd is heard and not merely muted.
  EXPECT_GT(din.Peak(), 0.5f);
  EXPECT_LE(din.Peak(), 1);
  // Two equal neighbours near full scale are the mark of a crest that was cut off.
  const auto flat_top = [](float a, float b) { return a == b && std::abs(a) > 0.9f; };
  EXPECT_EQ(std::ranges::adjacent_find(din.samples, flat_top), din.samples.end());
}

TEST_F(MixTest, ClipsAreReadWhenPlayedAndLongOnesDroppedAfterwards) {
  const auto tune = Make("AudioSource: {clip: music/menu/tune}")->GetComponent<AudioSource>();
  Listen(0.1f);
  EXPECT_EQ(mixer.CachedBytes(), 0);
  tune->Play();
  tune->PlayOneShot(AudioClip::Load("music/menu/morning"));
  Listen(0.1f);
  // Clips that are playing stay in memory even when together they exceed kCacheBytes.
  EXPECT_GT(mixer.CachedBytes(), Mixer::kCacheBytes);
  tune->Stop();
  Listen(0.1f);
  EXPECT_EQ(mixer.CachedBytes(), 0);
}

}  // namespace
}  // namespace engine
