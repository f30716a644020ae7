/*
 * Reads curves from documents and evaluates them as cubic pieces between keys. Reading fills the
 * keys first and then sets their slopes, smooth or straight, which Evaluate relies on afterwards.
 * The times must rise strictly, as ReadTimedValues ensures, because slopes divide by the gap
 * between keys and the search needs them sorted.
 */
#include "engine/animation/curve.h"

namespace engine {
namespace {

float SlopeBetween(const Keyframe& a, const Keyframe& b) {
  return (b.value - a.value) / (b.time - a.time);
}

}  // namespace

void Curve::Smooth() {
  // Slopes of 1 and 3 on either side give 1.5. A peak, a flat side or an end of the curve gives 0.
  for (size_t i = 0; i < keys.size(); ++i) {
    const float before = i > 0 ? SlopeBetween(keys[i - 1], keys[i]) : 0;
    const float after = i + 1 < keys.size() ? SlopeBetween(keys[i], keys[i + 1]) : 0;
    // The harmonic mean is never steep enough to overshoot.
    keys[i].in_slope = keys[i].out_slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

// The first key's `in_slope` and the last key's `out_slope` are left as they were; Evaluate does
// not read them.
void Curve::Straighten() {
  for (size_t i = 1; i < keys.size(); ++i)
    keys[i - 1].out_slope = keys[i].in_slope = SlopeBetween(keys[i - 1], keys[i]);
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Held values and poses that have played to their end are read past the last key, so the ends come first.
  if (!(time < keys.back().time)) return keys.back().value;
  if (time < keys.front().time) return keys.front().value;
  // The checks above leave times from the first key up to just before the last, so `next` has a
  // key before it and is not the end.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);

  const Keyframe &a = *(next - 1), &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
  // From (0, 0) to (2, 4) at time 0.5, `t` is 0.25 and flat slopes give 0.625. Slopes of 2 add
  // 0.375, which makes 1, the point on the straight line.
  return LerpUnclamped(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * rest * (a.out_slope * rest - b.in_slope * t);
}

std::vector<std::pair<float, Node>> ReadTimedValues(const Node& node) {
  if (!node.IsMap()) return {{0.f, node}};
  std::vector<std::pair<float, Node>> values;
  for (const Node& entry : node.Entries()) {
    if (entry.Key() == "linear") continue;
    // The key becomes a node with the entry's place, so that it can be read as a number like any
    // value.
    const auto time = Node(Node::Kind::Plain, entry.Key(), entry.Place()).As<float>();
    if (!values.empty() && time <= values.back().first) entry.Fail("the times must rise");
    values.emplace_back(time, entry);
  }
  if (values.empty()) node.Fail("expected at least one key");
  return values;
}

void Codec<Curve>::Read(Curve& curve, const Node& node, const ReadContext&) {
  curve.keys.clear();
  for (const auto& [time, value] : ReadTimedValues(node)) curve.keys.push_back({time, value.As<float>()});
  node.Get("linear", false) ? curve.Straighten() : curve.Smooth();
}

}  // namespace engine
