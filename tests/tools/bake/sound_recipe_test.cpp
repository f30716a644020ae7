/*
 * Renders sound recipes written as YAML and judges them by listening: the strength of a chosen
 * frequency in a chosen tenth of a second. Recipes reach the book through a function that serves
 * two files from memory, a fixed kit and the text under test. The remaining tests check loops at
 * their seam, equal output for equal recipes, and the file, line and reason in error messages.
 */
#include <gmock/gmock.h>

#include <complex>

#include "tools/bake/sound/recipe_book.h"

namespace bake::sound {
namespace {

using testing::HasSubstr;

// The transpose of 12 semitones doubles every pitch here, so beep sounds at 600 Hz and hum at 400
// Hz. The expected frequencies below rest on this.
constexpr char kKit[] = R"(
every_clip: {transpose: 12}
beep: {tone: Sine, pitch: 300, length: 0.5}
hum: {tone: Organ, pitch: 200, loop: 1}
)";

// Any file but "kit" and "own" is reported as missing. Clips are keyed by file and name, such as
// "own/clip".
std::map<std::string, Signal> Bake(const std::string& yaml) {
  RecipeBook book([&](const std::string& file) -> std::optional<std::string> {
    if (file == "kit") return kKit;
    return file == "own" ? std::optional(yaml) : std::nullopt;
  });
  std::map<std::string, Signal> clips;
  for (const auto& clip : book.ClipsOf("own")) clips[clip.name] = RenderClip(clip.recipe);
  return clips;
}

// The recipe must fit on the line after "clip: ", so cases use YAML's flow style.
Signal BakeOne(const std::string& recipe) {
  return Bake("clip: " + recipe).at("own/clip");
}

/// The amplitude of one frequency during a tenth of a second.
float AmplitudeAt(const Signal& signal, float frequency, float from) {
  // Multiplies the signal by a turning unit vector and sums. A sine of amplitude A at that
  // frequency adds up to A * count / 2, hence the factor 2 on return; other frequencies mostly
  // cancel. at() throws if the window runs past the signal's end.
  std::complex<double> sum;
  const size_t count = kRate / 10;
  for (size_t i = 0; i < count; ++i) {
    sum += std::polar(1.0, kTurn * frequency * i / kRate) * double{signal.at(SamplesIn(from) + i)};
  }
  return 2 * std::abs(sum) / count;
}

// The expected values follow from the recipes. "A4 - . Bb5" with beats of 0.2 s holds A4 for two
// beats, rests for one and starts Bb5 at 0.6 s. With climb 12 the plays at 0, 0.2 and 0.4 s sound
// at 300, 600 and 1200 Hz.
TEST(SoundRecipe, PlaysTheRightPitchAtTheRightTime) {
  const struct {
    const char* recipe;
    float frequency, at;
  } cases[] = {
      {"{tone: Saw, pitch: A4}", 440, 0.02f},
      {"{strike: Bar, pitch: 500, transpose: 12}", 1000, 0},
      {"{instrument: Marimba, pitch: A5}", 880, 0},
      {"{voice: uuuu, speaker: {pitch: 400, tremor: 0}}", 400, 0.1f},
      {"{tone: Sine, notes: A4 - . Bb5, beat: 0.2}", 932.3f, 0.62f},
      {"{tone: Sine, notes: 'A4,A5 .', beat: 0.4, speed: 2, repeat: 2}", 880, 0.485f},
      {"{tone: Sine, pitch: 300, length: 0.15, repeat: 3, every: 0.2, climb: 12}", 1200, 0.41f},
      {"[{noise: Pink, length: 0.1}, {tone: Sine, pitch: 700, at: 1}]", 700, 1.02f},
      {"{like: kit/beep, pitch: 400}", 800, 0.1f},
      {"{like: kit/beep, strike: Bar}", 600, 0},
      {"{play: kit/hum, length: 3, bend: 12}", 800, 1.2f},
  };
  for (const auto& [recipe, frequency, at] : cases) {
    const Signal signal = BakeOne(recipe);
    EXPECT_GT(AmplitudeAt(signal, frequency, at), 0.05f) << recipe;
    // A factor of 1.12 is about two semitones up. Near silence there shows that the sound has a
    // pitch and is not merely broad noise.
    EXPECT_LT(AmplitudeAt(signal, frequency * 1.12f, at), 0.02f) << recipe;
  }
}

TEST(SoundRecipe, GainAloneBalancesLayers) {
  // The lowpass sits far below 600 Hz and would weaken that layer by itself. The ratio must still
  // be that of -6 dB, 10^(-6/20) or about 0.5, so the filter's loss may not show in the balance.
  const Signal signal =
      BakeOne("[{tone: Sine, pitch: 400}, {tone: Sine, pitch: 600, lowpass: 100, gain: -6}]");
  EXPECT_NEAR(AmplitudeAt(signal, 600, 0.04f) / AmplitudeAt(signal, 400, 0.04f), 0.5f, 0.05f);
}

TEST(SoundRecipe, AFileInheritsClipsAndStatesDifferences) {
  // The kit's beep lasts 0.5 s, so sound at 0.6 s proves the new length, and 300 Hz proves that
  // the inherited transpose is gone. The hum is not mentioned here and still arrives as own/hum.
  const auto clips = Bake("clips_of: kit\nevery_clip: {transpose: 0}\nbeep: {length: 1}");
  EXPECT_GT(AmplitudeAt(clips.at("own/beep"), 300, 0.6f), 0.1f);
  EXPECT_GT(AmplitudeAt(clips.at("own/hum"), 200, 0), 0.05f);
}

// In 0.73 s a tone of 211.3 Hz makes about 154.2 turns, so it would not meet its own start if
// simply cut there. The last layer runs until 1.0 s, past the loop's end.
TEST(SoundRecipe, ALoopOfAwkwardRatesIsSmoothAcrossItsSeam) {
  const Signal loop = BakeOne(
      "{loop: 0.73, room: 0.4, layers: [{tone: Sine, pitch: 211.3, vibrato: [3.3, 1], tremolo: [4.7, 0.5]},"
      "{like: kit/hum, tone: Sine, lowpass: 300}, {tone: Sine, pitch: 150, at: 0.6, length: 0.4}]}");
  ASSERT_EQ(loop.size(), SamplesIn(0.73f));
  const size_t size = loop.size();
  for (size_t i = size - 2; i <= size; ++i) {
    // The second difference of three neighbouring samples is large at a jump or a kink. The three
    // rounds cover two triples that straddle the seam and the first one after it.
    EXPECT_LT(std::abs(loop[i % size] - 2 * loop[(i + 1) % size] + loop[(i + 2) % size]), 1e-3f);
  }
}

// Another recipe is baked in between, with the same instrument and some noise, so state carried
// from one bake to the next would alter the second result. Equality is exact, sample by sample.
TEST(SoundRecipe, DoesNotDependOnWhatWasBakedBefore) {
  const std::string recipe = "[{instrument: Flute, notes: C5 E5}, {bubble: 500, repeat: 9, scatter: 1}]";
  const Signal first = BakeOne(recipe);
  BakeOne("[{instrument: Flute, notes: G5 C5}, {noise: White}]");
  EXPECT_EQ(BakeOne(recipe), first);
}

TEST(SoundRecipe, FaultsNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{tone: Sine, ptich: 300}", "no \"ptich\""},
      {"{strike: Jelly}", "none of Wood Plastic"},
      {"{tone: Sine, noise: Pink}", "exactly one of"},
      {"{tone: Sine, length: -1}", "a number from"},
      {"{tone: Sine, notes: C5 H5}", "\"H5\" is not a note"},
      {"{tone: Sine, notes: C5 - | D5 - -}", "bar 2 has 3 beats"},
      {"{voice: quack}", "no 'q'"},
      {"{noise: Pink, pitch: 300}", "no pitch"},
      {"{like: kit/boop}", "no clip"},
      {"{play: elsewhere/beep}", "no shared sound file"},
      {"[{like: clip}]", "borrows from itself"},
  };
  for (const auto& [recipe, message] : cases) {
    const auto bake = [yaml = std::string("\nclip: ") + recipe] { Bake(yaml); };
    EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(
                          AllOf(HasSubstr("sounds/own.yaml:2: "), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace bake::sound
