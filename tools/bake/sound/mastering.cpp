/*
 * Measures loudness as the highest power in a sliding window, and scales a clip to its level by
 * it. Filtering, trimming and fading come first, since they change both loudness and peak.
 */
#include "tools/bake/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/bake/sound/filter.h"

namespace bake::sound {
namespace {

constexpr size_t kWindow = kRate / 10;

void TrimSilence(Signal& signal) {
  const float silence = PeakOf(signal) * AmplitudeOf(-52);
  while (!signal.empty() && std::abs(signal.back()) <= silence) signal.pop_back();
}

}  // namespace

float LoudnessOf(Level level) {
  constexpr float kDecibels[] = {-31, -24, -18, -15};
  return AmplitudeOf(kDecibels[static_cast<size_t>(level)]);
}

float LoudnessOf(const Signal& signal) {
  Filter body(Pass::High), presence(Pass::High);
  body.Tune(140, 0.6f);
  presence.Tune(1500, 0.5f);
  Signal powers(kWindow);
  double sum = 0, most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float low = body(signal[i]), high = presence(signal[i]);
    const float power = low * low + 2 * high * high;
    // The ring starts as zeros, so a clip of half a window counts as padded with silence.
    sum += power - std::exchange(powers[i % kWindow], power);
    most = std::max(most, sum);
  }
  return std::sqrt(most / kWindow);
}

void Master(Signal& signal, Level level, bool loops) {
  ApplyFilter(signal, Pass::High, {{45}}, loops);
  if (!loops) {
    TrimSilence(signal);
    FadeEnds(signal, 0.001f, 0.008f);
  }
  const float to_level = LoudnessOf(level) / LoudnessOf(signal);
  // The smaller gain wins: a peak of 0.5 allows 1.4 at most.
  Amplify(signal, std::min(to_level, kCeiling / PeakOf(signal)));
}

}  // namespace bake::sound
