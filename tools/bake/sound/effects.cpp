/*
 * Shapes, bends, wavers and echoes a signal in place. Level changes multiply the samples where
 * they stand, while ApplyBend builds a new signal by reading the old one at uneven places. With
 * `cyclic` set, wavers make whole turns and reading wraps round, so that the end still meets the
 * start; ApplyRoom rings out past the end and folds that tail back.
 */
#include "tools/bake/sound/effects.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/bake/sound/filter.h"

namespace bake::sound {
namespace {

constexpr float kRoomSeconds = 0.9f;

float RadiansPerSample(Wobble wobble, size_t samples, bool cyclic) {
  if (!cyclic) return kTurn * wobble.rate / kRate;
  // At least one whole turn: 3 Hz over 1.1 seconds makes 3.3 turns, which become 3.
  return kTurn * std::max(1.f, std::round(wobble.rate * SecondsOf(samples))) / samples;
}

/// The signal between its samples, by a cubic through the nearest four.
float SampleAt(const Signal& signal, double place, bool cyclic) {
  const auto index = static_cast<size_t>(place);
  // At place 0, `index - 1` wraps to the largest size_t: in a loop the sum wraps back to the last
  // sample, otherwise it counts as silence.
  const auto at = [&](size_t i) {
    return cyclic ? signal[(i + signal.size()) % signal.size()] : i < signal.size() ? signal[i] : 0;
  };
  const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2), t = place - index;
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// The echoes between two walls `delay` samples apart, each duller than the last.
Signal Echoes(Signal signal, size_t delay) {
  // Each round trip loses its share of 60 dB: with a delay of 0.03 seconds, 2 dB.
  const float feedback = AmplitudeOf(-60 * SecondsOf(delay) / kRoomSeconds);
  Signal echoes(signal.size());
  float dulled = 0;
  for (size_t i = delay; i < signal.size(); ++i) {
    dulled += 0.6f * (signal[i - delay] - dulled);
    echoes[i] = dulled;
    signal[i] += feedback * dulled;
  }
  return echoes;
}

/// Smears echoes in time without colouring them.
void Diffuse(Signal& signal, size_t delay) {
  Signal line(delay);
  for (size_t i = 0; i < signal.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = signal[i] + 0.6f * delayed;
    // The factor must equal the one fed back above, or some pitches would come out louder than
    // others.
    signal[i] = delayed - 0.6f * line[i % delay];
  }
}

}  // namespace

void ApplyShape(Signal& signal, Shape shape) {
  const float seconds = SecondsOf(signal.size());
  switch (shape) {
    case Shape::Soft:
      return FadeEnds(signal, std::min(0.012f, seconds / 5), std::min(0.2f, seconds / 3));
    case Shape::Flat:
      return FadeEnds(signal, 0.004f, 0.008f);
    case Shape::Pluck:
      // Falls to about 1% by the end, however long the signal is.
      for (size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-4.5f * i / signal.size());
      return FadeEnds(signal, 0.002f, seconds / 4);
    case Shape::Fade:
      return FadeEnds(signal, 0.006f, seconds);
    case Shape::Swell:
      return FadeEnds(signal, seconds * 0.4f, seconds * 0.6f);
    case Shape::Rise:
      ApplyLevels(signal, {{0, 0.35f, 1}});
      return FadeEnds(signal, 0, 0.02f);
  }
}

void ApplyLevels(Signal& signal, const Curve& levels) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= levels.At(1.f * i / signal.size());
}

void ApplyBend(Signal& signal, const Curve& bend, Wobble vibrato, bool cyclic) {
  const size_t size = signal.size();
  const float turning = RadiansPerSample(vibrato, size, cyclic);
  const auto speed_at = [&](double place) {
    return RatioOf((bend ? bend.At(place / size) : 0) + vibrato.depth * std::sin(turning * place));
  };
  std::vector<double> places;
  double place = 0;
  // A loop takes exactly `size` steps and times the vibrato by them; otherwise reading stops at
  // the signal's end, so an octave up halves the length.
  for (; cyclic ? places.size() < size : place < size; place += speed_at(cyclic ? places.size() : place)) {
    places.push_back(place);
  }
  // Scales the places to span the loop exactly once, so a constant bend cancels out.
  const double evening = cyclic ? size / place : 1;
  Signal bent(places.size());
  for (size_t i = 0; i < bent.size(); ++i) bent[i] = SampleAt(signal, places[i] * evening, cyclic);
  signal = std::move(bent);
}

void ApplyTremolo(Signal& signal, Wobble tremolo, bool cyclic) {
  const double turning = RadiansPerSample(tremolo, signal.size(), cyclic);
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 - tremolo.depth * (1 - std::cos(turning * i)) / 2;
}

void ApplyRoom(Signal& signal, float amount, bool cyclic) {
  const size_t size = signal.size();
  signal.resize(size + SamplesIn(kRoomSeconds));
  Signal ring;
  // The delays are primes, so that echoes seldom coincide.
  for (size_t delay : {809, 877, 937, 1031, 1123, 1201}) MixInto(ring, Echoes(signal, delay));
  for (size_t delay : {401, 251, 113}) Diffuse(ring, delay);
  ApplyFilter(ring, Pass::High, {{220}}, false);
  MixInto(signal, ring, 0, 0.3f * amount);
  if (cyclic) Fold(signal, size);
}

}  // namespace bake::sound
