/*
 * Conditions on named objects: whether they are there, where they are, and what state they are in.
 * Each takes its words from the line in order, so the object comes first and whatever it is held
 * against follows. Coordinates may be held against a number or against another object, which
 * CompareCoordinate decides by looking ahead.
 */
#include <fmt/ranges.h>

#include <charconv>

#include "engine/animation/animator.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/comparison.h"
#include "tools/playtest/names.h"
#include "tools/playtest/place.h"

namespace playtest {
namespace {

constexpr float kUsualNearness = 0.1f;

SceneObject& NextObject(Session& session, Words& words) {
  return TheOneNamed(session, words.Next("an object"));
}

Verdict Exists(Session& session, Words& words) {
  const std::string name = words.Next("an object");
  const auto found = FindNamed(session, name);
  return {!found.empty(), found.empty() ? "there is no " + name : "there is " + found.front()->Path()};
}

Verdict Count(Session& session, Words& words) {
  const auto found = FindNamed(session, words.Next("an object"));
  // Only objects active in the hierarchy count: with three found and one of them switched off, the
  // count is 2.
  const auto active =
      std::ranges::count_if(found, [](const auto& object) { return object->IsActiveInHierarchy(); });
  return Compare("the count", WriteValue<int64_t>(active), words);
}

Verdict Active(Session& session, Words& words) {
  const SceneObject& object = NextObject(session, words);
  const bool active = object.IsActiveInHierarchy();
  return {active, object.Path() + (active ? " is active" : " is inactive")};
}

Verdict Touchable(Session& session, Words& words) {
  const Aim aim = AimAt(NextObject(session, words));
  return {aim.pixel.has_value(), aim.pixel ? "a finger can get at it" : aim.obstacle};
}

Verdict Parent(Session& session, Words& words) {
  const SceneObject& object = NextObject(session, words);
  // The word "null" asks for an object without a parent, so it cannot serve here as the name of
  // one.
  const SceneObject* parent = words.Accept("null") ? nullptr : &NextObject(session, words);
  return {object.Parent() == parent, "it is " + object.Path()};
}

Verdict Inside(Session& session, Words& words) {
  const SceneObject& object = NextObject(session, words);
  return {object.IsWithin(NextObject(session, words)), "it is " + object.Path()};
}

bool IsNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be used up: "12" is a number, while "12b" stops at the b and is taken
  // for an object's name.
  return error == std::errc() && end == word.data() + word.size();
}

/// "x < Shelf" holds the coordinate against the same one of another object; anything else is a `Compare`.
Verdict CompareCoordinate(Session& session, Words& words, std::string_view name, int axis, float value) {
  // Reads ahead on a copy, so that `words` still stands before the sign if Compare has to read the
  // line from there.
  Words ahead = words;
  const std::string sign = ahead.Next("a comparison");
  // A line that ends after the sign gives an empty word here, which leaves it to Compare to ask
  // for the missing value.
  const std::string other = ahead.AtEnd() ? "" : ahead.Next("a number or an object");
  if ((sign != "<" && sign != ">") || other.empty() || IsNumber(other)) {
    return Compare(name, WriteValue(value), words);
  }
  // Takes over the place of the copy, so that the sign and the name count as read.
  words = ahead;
  const float limit = TheOneNamed(session, other).Position()[axis];
  return {sign == "<" ? value < limit : value > limit,
          fmt::format("{} is {:.2f}, and that of {} {:.2f}", name, value, other, limit)};
}

Verdict Position(Session& session, Words& words) {
  const Vec3 position = NextObject(session, words).Position();
  for (const auto& [name, axis] : {std::pair{"x", 0}, {"y", 1}, {"z", 2}}) {
    // An axis is tried before a place, so "x" here starts a comparison of one coordinate.
    if (words.Accept(name)) return CompareCoordinate(session, words, name, axis, position[axis]);
  }
  // Depth is left out of the distance. An object at 1,2 is 0.05 away from a place at 1.03,2.04,
  // which is within the usual 0.1. The place has to be read before "within", which follows it on
  // the line.
  const float distance = Distance2D(position, Place::Read(session, words).WorldPoint());
  return {distance <= words.NumberAfter("within", kUsualNearness),
          fmt::format("it is at {:.2f},{:.2f}, which is {:.2f} away", position.x, position.y, distance)};
}

Verdict Playing(Session& session, Words& words) {
  const Handle<Animator> animator = NextObject(session, words).GetComponent<Animator>();
  const std::string state = words.Next("a state");
  // A missing or disabled animator is a verdict and not an exception, so a wait goes on until one
  // runs. The state has been read by then, so the line is used up either way.
  if (!animator || !animator->IsActiveAndEnabled()) return {false, "it has no running animator"};
  std::vector<std::string> states;
  states.reserve(static_cast<size_t>(animator->LayerCount()));
  for (int layer = 0; layer < animator->LayerCount(); ++layer)
    states.push_back(animator->CurrentState(layer));
  // One layer in the state is enough; the text names the states of all layers.
  return {std::ranges::count(states, state) > 0, fmt::format("it plays {}", fmt::join(states, ", "))};
}

const Rows<Condition> kConditions{{"exists", Exists},       {"count", Count},    {"active", Active},
                                  {"touchable", Touchable}, {"parent", Parent},  {"inside", Inside},
                                  {"position", Position},   {"playing", Playing}};

}  // namespace
}  // namespace playtest
