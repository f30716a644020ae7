#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr int kRate = 48000;
/// Frames, and the frames of each block as a device asks for them.
constexpr size_t kLate = kRate / 1000;
constexpr size_t kBlock = 480;

/// The same on both sides: a 500 Hz tone as loud as `levels` says at each frame.
std::vector<float> Tone(const std::vector<float>& levels) {
  std::vector<float> stereo;
  for (size_t frame = 0; frame < levels.size(); ++frame) {
    const float sample = levels[frame] * std::sin(2 * kPi * 500 * frame / kRate);
    stereo.insert(stereo.end(), {sample, sample});
  }
  return stereo;
}

std::vector<float> Limited(std::vector<float> stereo) {
  Limiter limiter(kRate);
  for (size_t at = 0; at < stereo.size(); at += 2 * kBlock) {
    limiter.Process(std::span(stereo).subspan(at, std::min(2 * kBlock, stereo.size() - at)));
  }
  return stereo;
}

std::vector<float> Levels(std::initializer_list<std::pair<float, float>> level_and_seconds) {
  std::vector<float> levels;
  for (const auto& [level, seconds] : level_and_seconds) levels.insert(levels.end(), seconds * kRate, level);
  return levels;
}

TEST(LimiterTest, AQuietMixComesOutAsItWentInAMillisecondLate) {
  const std::vector<float> in = Tone(Levels({{0.95f, 0.2f}}));
  const std::vector<float> out = Limited(in);
  ASSERT_TRUE(std::all_of(out.begin(), out.begin() + 2 * kLate, [](float sample) { return sample == 0; }));
  EXPECT_TRUE(std::equal(in.begin(), in.end() - 2 * kLate, out.begin() + 2 * kLate));
}

TEST(LimiterTest, ALoudBurstIsHeldUnderFullScaleWithoutAClickAndLetGoWithinHalfASecond) {
  // The steepest step of the tone at full scale: a gain that jumped would show as a steeper one.
  const float steepest_tone = 2 * kPi * 500 / kRate;
  for (const float loud : {1.2f, 4.f, 40.f}) {
    const std::vector<float> in = Tone(Levels({{0.3f, 0.1f}, {loud, 0.3f}, {0.3f, 1}}));
    const std::vector<float> out = Limited(in);
    EXPECT_LT(std::ranges::max(out), 1) << loud;
    EXPECT_GT(std::ranges::max(out), 0.98f) << loud;
    float steepest = 0;
    for (size_t i = 2; i < out.size(); ++i) steepest = std::max(steepest, std::abs(out[i] - out[i - 2]));
    EXPECT_LT(steepest, 1.2f * steepest_tone) << loud;

    const auto gain_after = [&](float seconds) {
      // A crest of the tone.
      const size_t frame = (0.4f + seconds) * kRate + 24;
      return out[2 * (frame + kLate)] / in[2 * frame];
    };
    EXPECT_LT(gain_after(0.05f), 0.95f) << loud;
    EXPECT_GT(gain_after(0.5f), 0.97f) << loud;
    EXPECT_NEAR(gain_after(0.9f), 1, 1e-3f) << loud;
  }
}

}  // namespace
}  // namespace engine
