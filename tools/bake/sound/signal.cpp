/*
 * The arithmetic that the sound code shares: conversions of time, pitch and gain, sampling of
 * curves, repeatable chance, and edits of sample buffers in place. Both ways of sampling a Curve
 * find their segment with GlideAt and differ only in how they blend its ends.
 */
#include "tools/bake/sound/signal.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace bake::sound {
namespace {

/// The two points on either side of a moment, and how far the glide between them has come.
struct Glide {
  float from, to, part;
};

// Needs at least one point. With three points, a progress of 0.75 gives place 1.5: halfway from
// the second to the third. At 1 the index is already the last, so the upper neighbour is held
// there.
Glide GlideAt(const std::vector<float>& points, float progress) {
  const size_t last = points.size() - 1;
  const float place = engine::Clamp01(progress) * last;
  const auto index = static_cast<size_t>(place);
  return {points[index], points[std::min(index + 1, last)], place - index};
}

float Ease(size_t step, size_t steps) {
  return 0.5f - 0.5f * std::cos(engine::kPi * step / steps);
}

}  // namespace

size_t SamplesIn(float seconds) {
  return std::max(0, engine::RoundToInt(seconds * kRate));
}

float SecondsOf(size_t samples) {
  return static_cast<float>(samples) / kRate;
}

float RatioOf(float semitones) {
  return std::exp2(semitones / 12);
}

float AmplitudeOf(float decibels) {
  return std::pow(10.f, decibels / 20);
}

float FrequencyOf(float key) {
  return 440 * RatioOf(key - 69);
}

float Curve::At(float progress) const {
  const auto [from, to, part] = GlideAt(points, progress);
  return engine::LerpUnclamped(from, to, part);
}

float Curve::FrequencyAt(float progress) const {
  const auto [from, to, part] = GlideAt(points, progress);
  // Interpolates the ratio, not the difference: halfway from 200 to 800 Hz is 400, not 500. Equal
  // ends skip the division, which matters if both are 0.
  return from == to ? from : from * std::pow(to / from, part);
}

Curve Curve::Times(float factor) const {
  Curve scaled = *this;
  Amplify(scaled.points, factor);
  return scaled;
}

// The state advances by a fixed step and a copy of it is scrambled. Unsigned overflow wraps by
// definition, which keeps the sequence the same everywhere; the upper half of the product is
// returned.
uint32_t Chance::NextSeed() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  return (mixed ^ mixed >> 27) * 0x94D049BB133111EB >> 32;
}

float Chance::Signed() {
  return static_cast<float>(NextSeed()) / 0x1p31f - 1;
}

float PeakOf(std::span<const float> signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Signal& signal, float factor) {
  for (float& sample : signal) sample *= factor;
}

void MixInto(Signal& mix, const Signal& part, size_t start, float factor) {
  // Must precede taking the pointer, as growing can move the samples. Those added start at zero.
  mix.resize(std::max(mix.size(), start + part.size()));
  float* out = mix.data() + start;
  for (float sample : part) *out++ += sample * factor;
}

// With a period of 4, samples 4 to 9 are added to 0, 1, 2, 3, 0 and 1. The period must not be 0; a
// shorter signal is padded with silence up to it.
void Fold(Signal& signal, size_t period) {
  for (size_t i = period; i < signal.size(); ++i) signal[i % period] += signal[i];
  signal.resize(period);
}

void FadeEnds(Signal& signal, float fade_in, float fade_out) {
  // The head gets at most half the signal and the tail at most the rest, so the two fades never
  // overlap in a short sound.
  const size_t head = std::min(SamplesIn(fade_in), signal.size() / 2);
  const size_t tail = std::min(SamplesIn(fade_out), signal.size() - head);
  for (size_t i = 0; i < head; ++i) signal[i] *= Ease(i, head);
  for (size_t i = 0; i < tail; ++i) signal[signal.size() - 1 - i] *= Ease(i, tail);
}

}  // namespace bake::sound
