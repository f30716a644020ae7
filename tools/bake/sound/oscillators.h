#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

enum class Wave { Sine, Triangle, Organ, Square, Saw, Buzz };
enum class Noise { White, Pink, Brown, Crackle };

/// A `cyclic` tone is retuned by a hair, so that it ends on a whole wave.
Signal MakeTone(Wave wave, const Curve& pitch, size_t samples, bool cyclic);

Signal MakeNoise(Noise colour, size_t samples, bool cyclic, Chance& chance);

/// A bubble's ring rises as it nears the surface.
Signal MakeBubble(float pitch, size_t samples);

}  // namespace bake::sound
