/*
 * Compares a float parameter of an object's animator with the value that the rest of the line
 * gives.
 */
#include "engine/animation/animator.h"
#include "tools/playtest/comparison.h"
#include "tools/playtest/names.h"

namespace playtest {
namespace {

Verdict Parameter(Session& session, Words& words) {
  const SceneObject& object = TheOneNamed(session, words.Next("an object"));
  const Handle<Animator> animator = object.GetComponent<Animator>();
  // This throws instead of returning a verdict, so a wait on it ends at once.
  if (!animator) throw Failure("{} has no animator", object.Path());
  const std::string name = words.Next("a parameter");
  return Compare(name, WriteValue(animator->GetFloat(name)), words);
}

const Rows<Condition> kConditions{{"animator", Parameter}};

}  // namespace
}  // namespace playtest
