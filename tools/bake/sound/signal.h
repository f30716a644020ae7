#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace bake::sound {

/// Samples a second. Soft sounds have nothing to say above 16 kHz.
inline constexpr int kRate = 32000;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// Mono samples at `kRate`.
using Signal = std::vector<float>;

size_t SamplesIn(float seconds);
float SecondsOf(size_t samples);
/// The frequency ratio of an interval.
float RatioOf(float semitones);
/// The amplitude ratio of a gain.
float AmplitudeOf(float decibels);
/// The frequency of a MIDI key, where 69 is the A of 440 Hz.
float FrequencyOf(float key);

/// A value that glides through evenly spaced points as a sound goes by.
struct Curve {
  std::vector<float> points;

  explicit operator bool() const { return !points.empty(); }
  /// `progress` runs from 0 to 1.
  float At(float progress) const;
  /// Glides evenly to the ear, for frequencies.
  float FrequencyAt(float progress) const;
  Curve Times(float factor) const;
};

/// The same numbers for the same seed, on every machine.
class Chance {
 public:
  explicit Chance(uint32_t seed) : state_(seed) {}

  uint32_t NextSeed();
  /// Uniform on [-1, 1].
  float Signed();

 private:
  uint64_t state_;
};

float PeakOf(std::span<const float> signal);
void Amplify(Signal& signal, float factor);
/// Adds `part` from sample `start` on, and lengthens `mix` as needed.
void MixInto(Signal& mix, const Signal& part, size_t start = 0, float factor = 1);
/// Wraps whatever rings past `period` samples round to the start.
void Fold(Signal& signal, size_t period);
/// Eases the two ends to zero over so many seconds.
void FadeEnds(Signal& signal, float fade_in, float fade_out);

}  // namespace bake::sound
