/*
 * Runs a signal through a filter sample by sample, with `band_` and `low_` carrying the state from
 * each call to the next.
 */
#include "tools/bake/sound/filter.h"

#include "engine/math/scalar.h"

namespace bake::sound {
namespace {

constexpr size_t kSamplesPerTuning = 16;
constexpr size_t kSettlingSamples = kRate / 2;

}  // namespace

void Filter::Tune(float frequency, float resonance) {
  // Kept below half the sample rate, where the tangent would run to infinity.
  gain_ = std::tan(engine::kPi * engine::Clamp(frequency, 10, 0.45f * kRate) / kRate);
  damping_ = 1 / resonance;
  feedback_ = 1 / (1 + gain_ * (gain_ + damping_));
}

float Filter::operator()(float input) {
  const float band = feedback_ * (band_ + gain_ * (input - low_));
  const float low = low_ + gain_ * band;
  band_ = 2 * band - band_;
  low_ = 2 * low - low_;
  if (pass_ == Pass::Low) return low;
  return pass_ == Pass::Band ? damping_ * band : input - damping_ * band - low;
}

void ApplyFilter(Signal& signal, Pass pass, const Curve& frequency, bool cyclic, float resonance) {
  Filter filter(pass);
  const size_t size = signal.size();
  const auto step = [&](size_t i) {
    if (i % kSamplesPerTuning == 0) filter.Tune(frequency.FrequencyAt(1.f * i / size), resonance);
    return filter(signal[i]);
  };
  if (cyclic) {
    // Plays up to the last half second and drops the output, to start from the state that the
    // loop's end leaves.
    for (size_t i = size - std::min(size, kSettlingSamples); i < size; ++i) step(i);
  }
  for (size_t i = 0; i < size; ++i) signal[i] = step(i);
}

}  // namespace bake::sound
