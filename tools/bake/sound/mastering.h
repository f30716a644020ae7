#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

/// How loud a finished clip is.
enum class Level { Faint, Soft, Normal, Loud };

/// The `LoudnessOf` a clip of this level, unless `kCeiling` holds it lower.
float LoudnessOf(Level level);

/// No clip peaks above this, which leaves the mixer room for a few at once.
inline constexpr float kCeiling = 0.7f;

/// How loud the loudest tenth of a second seems, as an amplitude. Like the ear, and like a tablet's speaker,
/// it makes little of low notes and more of high ones.
float LoudnessOf(const Signal& signal);

/// Takes away rumble and trailing silence, eases the ends of a clip that does not loop, and sets the level.
void Master(Signal& signal, Level level, bool loops);

}  // namespace bake::sound
