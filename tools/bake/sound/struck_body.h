#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

enum class Material { Wood, Plastic, Clay, Bone, Rubber, Cushion, Tin, Metal, Glass, Bell, Bar, Click };

/// The pitch and the seconds of ringing of a hand-sized thing of this material.
float UsualPitch(Material material);
float UsualRing(Material material);

/// One knock: the body's modes, each dying at its own pace, and the short noise of the contact.
Signal Strike(Material material, float pitch, size_t samples, Chance& chance);

}  // namespace bake::sound
