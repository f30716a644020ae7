/*
 * Checks the sounds that the build has written against the recipes they come from. The recipe book
 * lists each file's clips, and each clip's samples are read from the build folder, then tested for
 * level and for clean ends or a clean seam. Effects are also gathered in a set, to find two that
 * are the same.
 */
#include <gmock/gmock.h>
#include <sndfile.hh>

#include "tools/bake/files.h"
#include "tools/bake/sound/recipe_book.h"

namespace bake::sound {
namespace {

namespace fs = std::filesystem;

// Found from the running program, so the working directory does not matter. kRecipes is built from
// this, so it must stay below it.
const fs::path kBuild = fs::read_symlink("/proc/self/exe").parent_path();
const fs::path kRecipes = kBuild / "../../content/sounds";

Signal ReadBaked(const std::string& name) {
  SndfileHandle file(kBuild / "content/sounds" / (name + ".wav"));
  // One sample to a frame, so this fits sounds of one channel.
  Signal signal(file.frames());
  file.read(signal.data(), signal.size());
  return signal;
}

/// How sharply a loop's waveform turns at a sample: a click is a sharp turn.
float TurnAt(const Signal& loop, size_t i) {
  // The size is added before the 1 is taken off because the index is unsigned: at sample 0 this
  // gives the last sample, across the seam.
  const size_t size = loop.size();
  return std::abs(loop[(i + size - 1) % size] - 2 * loop[i % size] + loop[(i + 1) % size]);
}

void ExpectSeamless(const Signal& loop) {
  float sharpest_nearby = 0;
  // Only the first and last samples have a neighbour across the seam. They are judged by the turns
  // near them, so a rough sound may be rough there too; the small constant is for near silence.
  for (size_t i = 2; i < 200; ++i) {
    sharpest_nearby = std::max({sharpest_nearby, TurnAt(loop, i), TurnAt(loop, loop.size() - 1 - i)});
  }
  EXPECT_LE(std::max(TurnAt(loop, 0), TurnAt(loop, loop.size() - 1)), 1.5f * sharpest_nearby + 1e-4f);
}

void ExpectQuietEnds(const Signal& signal) {
  EXPECT_LT(PeakOf(std::span(signal).first(2)), 0.003f);
  EXPECT_LT(PeakOf(std::span(signal).last(8)), 0.003f);
}

/// The shortest knocks reach the ceiling before they reach their level.
void ExpectLevel(const Signal& signal, Level level) {
  EXPECT_LE(PeakOf(signal), kCeiling + 1e-3f);
  EXPECT_THAT(LoudnessOf(signal) / LoudnessOf(level),
              testing::AllOf(testing::Gt(AmplitudeOf(-9)), testing::Lt(1.02f)));
}

TEST(BakedSounds, AreLevelFreeOfClicksAndDistinct) {
  RecipeBook book([](const std::string& file) { return ReadFile(kRecipes / (file + ".yaml")); });
  std::set<Signal> effects;
  // The path is taken by value because replace_extension changes it; the reader above puts the
  // extension back.
  for (fs::path file : ListFiles(kRecipes)) {
    for (const auto& clip : book.ClipsOf(file.replace_extension())) {
      SCOPED_TRACE(clip.name);
      const Signal signal = ReadBaked(clip.name);
      ASSERT_GT(signal.size(), SamplesIn(0.015f));
      ExpectLevel(signal, LevelOf(clip.recipe));
      clip.recipe.loop ? ExpectSeamless(signal) : ExpectQuietEnds(signal);
      // Only effects reach the insert, which fails if an earlier one has exactly the same samples.
      EXPECT_TRUE(!clip.name.starts_with("effects/") || effects.insert(signal).second) << "it has a twin";
    }
  }
  // Without this, a folder with no recipes would pass.
  EXPECT_FALSE(effects.empty());
}

}  // namespace
}  // namespace bake::sound
