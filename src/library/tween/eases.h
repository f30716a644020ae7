#pragma once

#include <functional>

#include "engine/math/scalar.h"
#include "library/library.h"

namespace library {

/// From the share of time that has passed to the share of the way that is covered. Neither is clamped.
using Ease = std::function<float(float)>;

namespace Eases {

inline constexpr float HALF_PI = kPi / 2;

float linear(float p);
float quadIn(float p);
float quadOut(float p);
float quadInOut(float p);
float cubicIn(float p);
float cubicOut(float p);
float cubicInOut(float p);
float quartIn(float p);
float quartOut(float p);
float quartInOut(float p);
float quintIn(float p);
float quintOut(float p);
float quintInOut(float p);
float sineIn(float p);
float sineOut(float p);
float sineInOut(float p);
float circularIn(float p);
float circularOut(float p);
float circularInOut(float p);
float expoIn(float p);
float expoOut(float p);
float expoInOut(float p);
float elasticIn(float p);
float elasticOut(float p);
float elasticInOut(float p);
float backIn(float p);
float backOut(float p);
float backInOut(float p);
float bounceIn(float p);
float bounceOut(float p);
float bounceInOut(float p);

/// Shoots out to 1 and swings back to rest at 0, in `vibrato` swings. `elasticity`, from 0 to 1, is how far
/// it swings to the other side.
Ease punch(int vibrato = 10, float elasticity = 1);

}  // namespace Eases
}  // namespace library
