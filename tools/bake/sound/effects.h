#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

/// How a sound's level runs from its start to its end.
enum class Shape { Soft, Flat, Pluck, Fade, Swell, Rise };

/// A steady wavering. In a loop its rate is rounded, so that it comes out even.
struct Wobble {
  float rate = 0;  ///< Hz.
  float depth = 0;
};

void ApplyShape(Signal& signal, Shape shape);
void ApplyLevels(Signal& signal, const Curve& levels);

/// Plays the signal faster and slower, like a tape: `bend` and the vibrato's depth are in semitones. A
/// `cyclic` signal keeps its length.
void ApplyBend(Signal& signal, const Curve& bend, Wobble vibrato, bool cyclic);

/// A depth of 1 dips to silence.
void ApplyTremolo(Signal& signal, Wobble tremolo, bool cyclic);

/// Adds the ring of a small, warm room; at an `amount` of 1 it is about as loud as the sound itself.
void ApplyRoom(Signal& signal, float amount, bool cyclic);

}  // namespace bake::sound
