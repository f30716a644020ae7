/*
 * Makes raw tones, noises and bubbles. MakeTone sums harmonics into a table of one wave, then
 * steps through it at the pace the pitch curve sets; MakeBubble is such a tone, rising and dying
 * away. MakeNoise draws random samples and colours them with low-pass filters. For a loop, a tone
 * needs a whole number of waves, while noise needs only its filter to run round.
 */
#include "tools/bake/sound/oscillators.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/bake/sound/filter.h"

namespace bake::sound {
namespace {

constexpr size_t kTableSize = 1024;
constexpr int kMostHarmonics = 48;
/// Harmonics fade out towards this frequency: nothing aliases, and no wave is shrill.
constexpr float kBrightest = 9000;

float HarmonicOf(Wave wave, int number) {
  const bool odd = number % 2 == 1;
  switch (wave) {
    case Wave::Sine:
      return number == 1;
    case Wave::Triangle:
      // Signs alternate over the odd harmonics: 1, -1/9, 1/25.
      return odd ? (number % 4 == 1 ? 1.f : -1.f) / (number * number) : 0;
    case Wave::Organ:
      return std::pow(0.45f, number - 1);
    case Wave::Square:
      return odd ? 1.f / number : 0;
    case Wave::Saw:
      return 1.f / number;
    case Wave::Buzz:
      return 1 / std::sqrt(static_cast<float>(number));
  }
  return 0;
}

/// One wave, and its first sample once more.
Signal WaveTable(Wave wave, float highest_pitch) {
  Signal table(kTableSize + 1);
  for (int number = 1; number <= kMostHarmonics; ++number) {
    // At 900 Hz the second harmonic keeps 0.9 of its level, the tenth 0.1, and the eleventh is
    // left out. The first stays whole at any pitch.
    const float level = HarmonicOf(wave, number) * (1 - (number - 1) * highest_pitch / kBrightest);
    if (number > 1 && number * highest_pitch > kBrightest) break;
    if (level == 0) continue;
    for (size_t i = 0; i <= kTableSize; ++i) table[i] += level * std::sin(kTurn * number * i / kTableSize);
  }
  return table;
}

Signal Lowpassed(Signal signal, float frequency, bool cyclic) {
  ApplyFilter(signal, Pass::Low, {{frequency}}, cyclic, 0.5f);
  return signal;
}

}  // namespace

Signal MakeTone(Wave wave, const Curve& pitch, size_t samples, bool cyclic) {
  Signal steps(samples);
  for (size_t i = 0; i < samples; ++i) steps[i] = pitch.FrequencyAt(1.f * i / samples) / kRate;
  const double waves = std::accumulate(steps.begin(), steps.end(), 0.0);
  // For example, 224.4 waves are slowed to 224, a factor of 0.998.
  const double retuning = cyclic ? std::max(1.0, std::round(waves)) / waves : 1;

  // One table serves the whole glide, so its highest pitch decides how many harmonics fit.
  const Signal table = WaveTable(wave, std::ranges::max(pitch.points));
  Signal tone(samples);
  double phase = 0;
  for (size_t i = 0; i < samples; ++i) {
    const double place = (phase - std::floor(phase)) * kTableSize;
    const auto index = static_cast<size_t>(place);
    // The repeated first sample makes `index + 1` valid at the last place.
    tone[i] = table[index] + (table[index + 1] - table[index]) * (place - index);
    phase += steps[i] * retuning;
  }
  return tone;
}

Signal MakeNoise(Noise colour, size_t samples, bool cyclic, Chance& chance) {
  Signal noise(samples);
  for (float& sample : noise) sample = chance.Signed();
  switch (colour) {
    case Noise::White:
      return Lowpassed(noise, 11000, cyclic);
    case Noise::Pink: {
      Signal pink = Lowpassed(noise, 8000, cyclic);
      // The same noise is added again with its low parts stronger, so the sound weakens in steps
      // towards high pitches.
      MixInto(pink, Lowpassed(noise, 1600, cyclic), 0, 1.6f);
      MixInto(pink, Lowpassed(noise, 320, cyclic), 0, 3.6f);
      return pink;
    }
    case Noise::Brown:
      return Lowpassed(noise, 450, cyclic);
    case Noise::Crackle:
      // A few hundred specks a second, over a faint rustle.
      for (float& sample : noise) sample = std::abs(sample) > 0.985f ? chance.Signed() : sample * 0.02f;
      return Lowpassed(noise, 8000, cyclic);
  }
  return noise;
}

Signal MakeBubble(float pitch, size_t samples) {
  Signal bubble = MakeTone(Wave::Sine, {{pitch * 0.8f, pitch * 1.25f, pitch * 2.2f}}, samples, false);
  // Down to about 3% at the end.
  for (size_t i = 0; i < samples; ++i) bubble[i] *= std::exp(-3.5f * i / samples);
  FadeEnds(bubble, 0.003f, SecondsOf(samples) / 3);
  return bubble;
}

}  // namespace bake::sound
