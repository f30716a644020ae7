#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

enum class Pass { Low, Band, High };

/// The resonance at which a filter has no peak.
inline constexpr float kFlatResonance = 0.707f;

/// A state-variable filter, which stays stable however fast it is retuned.
class Filter {
 public:
  explicit Filter(Pass pass) : pass_(pass) {}

  void Tune(float frequency, float resonance);
  float operator()(float input);

 private:
  Pass pass_;
  float gain_ = 0, damping_ = 0, feedback_ = 0;
  float band_ = 0, low_ = 0;
};

/// Filters a whole signal. The end of a `cyclic` one rings on into its start.
void ApplyFilter(Signal& signal, Pass pass, const Curve& frequency, bool cyclic,
                 float resonance = kFlatResonance);

}  // namespace bake::sound
