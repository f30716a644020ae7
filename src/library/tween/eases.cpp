/*
 * Maps a share of time to a share of the way. Most curves are closed formulas, and many of the
 * in-out forms are joined from their two halves by `InOut`. `punch` differs: it works out a table
 * of swings once and returns a function that walks through it.
 */
#include "library/tween/eases.h"

#include <vector>

namespace library::Eases {
namespace {

// Thirteen quarter turns end on a sine of 1, so `elasticIn(1)` is exactly the full way, up to
// rounding.
constexpr float kElasticSwing = 13 * HALF_PI;

/// `in` for the first half of the time and the way, `out` for the second.
float InOut(float (*in)(float), float (*out)(float), float p) {
  // With the cubic pair, 0.75 becomes `cubicOut(0.5)` = 0.875, which gives 0.9375.
  return p < 0.5f ? 0.5f * in(2 * p) : 0.5f * out(2 * p - 1) + 0.5f;
}

/// Rounding can put an element's time a hair outside its span, which must not give NaN.
float Root(float value) {
  return std::sqrt(std::max(value, 0.f));
}

struct Swing {
  float length, target;
};

/// Each swing is longer and weaker than the one before.
std::vector<Swing> PunchSwings(int count, float elasticity) {
  // The lengths add up to 1. Four swings at elasticity 1 last 0.1, 0.2, 0.3 and 0.4 and aim at 1,
  // -1, 0.75 and 0.
  std::vector<Swing> swings;
  const float total_length = count * (count + 1.f) / 2;
  for (int i = 0; i < count; ++i) {
    const float strength = 1 - std::max(i - 1.f, 0.f) / count;
    swings.push_back({(i + 1) / total_length, i % 2 ? -elasticity * strength : strength});
  }
  // Ends at rest. `count` must be above zero, as `back()` needs an element.
  swings.back().target = 0;
  return swings;
}

}  // namespace

float linear(float p) {
  return p;
}

float quadIn(float p) {
  return p * p;
}
float quadOut(float p) {
  return (2 - p) * p;
}
float quadInOut(float p) {
  return p < 0.5f ? 2 * p * p : (4 - 2 * p) * p - 1;
}

float cubicIn(float p) {
  return p * p * p;
}
float cubicOut(float p) {
  return cubicIn(p - 1) + 1;
}
float cubicInOut(float p) {
  return InOut(cubicIn, cubicOut, p);
}

float quartIn(float p) {
  return p * p * p * p;
}
float quartOut(float p) {
  // An even power loses the sign of `p - 1`, so it is subtracted here, where the cubic and quintic
  // add.
  return 1 - quartIn(p - 1);
}
float quartInOut(float p) {
  return InOut(quartIn, quartOut, p);
}

float quintIn(float p) {
  return p * p * p * p * p;
}
float quintOut(float p) {
  return quintIn(p - 1) + 1;
}
float quintInOut(float p) {
  return InOut(quintIn, quintOut, p);
}

float sineIn(float p) {
  return std::sin((p - 1) * HALF_PI) + 1;
}
float sineOut(float p) {
  return std::sin(p * HALF_PI);
}
float sineInOut(float p) {
  return (1 - std::cos(p * kPi)) * 0.5f;
}

float circularIn(float p) {
  return 1 - Root(1 - p * p);
}
float circularOut(float p) {
  return Root((2 - p) * p);
}
float circularInOut(float p) {
  return InOut(circularIn, circularOut, p);
}

float expoIn(float p) {
  // The formula alone would start at 2^-10, about 0.001, not at 0.
  return p == 0 ? 0 : std::exp2(10 * (p - 1));
}
float expoOut(float p) {
  return p == 1 ? 1 : 1 - std::exp2(-10 * p);
}
float expoInOut(float p) {
  return InOut(expoIn, expoOut, p);
}

float elasticIn(float p) {
  return std::sin(kElasticSwing * p) * std::exp2(10 * (p - 1));
}
float elasticOut(float p) {
  return std::sin(-kElasticSwing * (p + 1)) * std::exp2(-10 * p) + 1;
}
float elasticInOut(float p) {
  return InOut(elasticIn, elasticOut, p);
}

float backIn(float p) {
  // Dips below zero first: 0.5 gives 0.125 - 0.5 = -0.375.
  return p * p * p - p * std::sin(p * kPi);
}
float backOut(float p) {
  return 1 - backIn(1 - p);
}
float backInOut(float p) {
  return InOut(backIn, backOut, p);
}

float bounceIn(float p) {
  return 1 - bounceOut(1 - p);
}
float bounceOut(float p) {
  // Four parabolas that meet at 1, at 4/11, 8/11 and 0.9, and end there.
  if (p < 4 / 11.f) return 121 * p * p / 16;
  if (p < 8 / 11.f) return 363 / 40.f * p * p - 99 / 10.f * p + 17 / 5.f;
  if (p < 0.9f) return 4356 / 361.f * p * p - 35442 / 1805.f * p + 16061 / 1805.f;
  return 54 / 5.f * p * p - 513 / 25.f * p + 268 / 25.f;
}
float bounceInOut(float p) {
  return InOut(bounceIn, bounceOut, p);
}

// At least two swings, because the last one aims at 0 and a single one would never leave it.
Ease punch(int vibrato, float elasticity) {
  return [swings = PunchSwings(std::max(vibrato, 2), Clamp01(elasticity))](float p) {
    // `p` becomes the time within swing `i`. With the four swings above, 0.2 leaves 0.1 of the
    // second, half its length; `quadOut` makes that 0.75, so the result is -0.5.
    size_t i = 0;
    while (i + 1 < swings.size() && p > swings[i].length) p -= swings[i++].length;
    return Lerp(i == 0 ? 0 : swings[i - 1].target, swings[i].target, quadOut(p / swings[i].length));
  };
}

}  // namespace library::Eases
