/*
 * Evaluates colour gradients and picks the start colours of particles from them. Colour and
 * opacity are looked up separately through one shared key search and then joined. The codecs fill
 * both key lists from one list of colours, or a `StartColor` from a plain colour or a map.
 */
#include "engine/particles/gradient.h"

#include "engine/math/random.h"

namespace engine {
namespace {

template <class Key, class Value>
Value Between(const std::vector<Key>& keys, Value Key::*value, float time) {
  // With no keys the key's own default counts: white, or an opacity of 1.
  if (keys.empty()) return Key().*value;
  // Finds the first key later than `time`; its predecessor is at or before it. With keys at 0 and
  // 0.5, a time of 0.25 blends them half and half. Of several keys at the same time, the last
  // counts from there on.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().*value;
  if (next == keys.end()) return keys.back().*value;
  const Key &a = *(next - 1), &b = *next;
  return Lerp(a.*value, b.*value, InverseLerp(a.time, b.time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  // The opacity inside the colour keys is ignored.
  return Between(color_keys, &ColorKey::color, time).WithAlpha(Between(alpha_keys, &AlphaKey::alpha, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const Node& node, const ReadContext&) {
  gradient = {};
  const auto colors = node.As<std::vector<Color>>();
  for (size_t i = 0; i < colors.size(); ++i) {
    // Three colours get the times 0, 0.5 and 1. A single one gets 0, since `InverseLerp` returns 0
    // for an empty range.
    const float time = InverseLerp(0, static_cast<float>(colors.size() - 1), static_cast<float>(i));
    gradient.color_keys.push_back({colors[i], time});
    gradient.alpha_keys.push_back({colors[i].a, time});
  }
}

Color StartColor::Pick(float emitter_progress) const {
  switch (mode) {
    case Mode::Gradient:
      return gradient.Evaluate(emitter_progress);
    case Mode::TwoColors:
      // One draw for all channels keeps the result on the line between the two colours.
      return Lerp(color, upper_color, Random::Value());
    case Mode::TwoGradients:
      return Lerp(gradient.Evaluate(emitter_progress), upper_gradient.Evaluate(emitter_progress),
                  Random::Value());
    case Mode::RandomColor:
      return gradient.Evaluate(Random::Value());
    default:
      return color;
  }
}

void Codec<StartColor>::Read(StartColor& start, const Node& node, const ReadContext&) {
  // Replaces the whole value, so a plain colour also resets the mode and the gradients.
  start = node.IsMap() ? node.Get("color", Color()) : node.As<Color>();
  if (!node.IsMap()) return;
  node.AllowKeys({"mode", "color", "upper_color", "gradient", "upper_gradient"});
  start.mode = node.At("mode").As<StartColor::Mode>();
  start.upper_color = node.Get("upper_color", Color());
  start.gradient = node.Get("gradient", Gradient());
  start.upper_gradient = node.Get("upper_gradient", Gradient());
}

}  // namespace engine
