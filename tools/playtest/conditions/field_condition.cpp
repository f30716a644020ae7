/*
 * Looks up a value by a dotted path in the reflected fields of an object's components and compares
 * it. Field splits the path, FieldOf finds the component that has the field, and PartOf goes one
 * step deeper for each name that is left.
 */
#include "tools/playtest/comparison.h"
#include "tools/playtest/names.h"

namespace playtest {
namespace {

// Climbs from the component's type through its bases. Without a `wanted` type the climb ends at
// null, which equals it, so every component passes.
bool IsOfClass(const Component& component, const TypeInfo* wanted) {
  const TypeInfo* type = component.Reflect().type;
  while (type && type != wanted) type = type->base;
  return type == wanted;
}

/// From the first component that has such a field and, if there is a `type`, is of it.
Node FieldOf(const SceneObject& object, const TypeInfo* type, std::string_view name) {
  for (const Handle<Component>& component : object.GetComponents<Component>()) {
    const BoundField field = FindField(component->Reflect(), name);
    if (field && IsOfClass(*component, type)) return field.Write();
  }
  throw Failure("no {} of {} has \"{}\" in its table", type ? type->Name() : "component", object.Path(),
                name);
}

/// A record's member, a list's item or its "count", or a vector's axis.
Node PartOf(const Node& whole, std::string_view name) {
  if (!whole.IsList()) return whole.At(name);
  if (name == "count") return WriteValue<int64_t>(std::ssize(whole.Items()));
  // A name that is no number is looked up as an axis, so "y" gives 1. An unknown letter gives
  // npos, which the range check below refuses, as it does "z" on a list of two.
  const size_t index = ParseNumber<size_t>(name).value_or(std::string_view("xyzw").find(name));
  if (index >= whole.Items().size()) throw Failure("a list of {} has no \"{}\"", whole.Items().size(), name);
  return whole.Items()[index];
}

Verdict Field(Session& session, Words& words) {
  const SceneObject& object = TheOneNamed(session, words.Next("an object"));
  const std::string path = words.Next("a field");
  const std::vector<std::string_view> steps = Split(path, '.');
  // The first step counts as a type only if another follows and a type has that name. Otherwise it
  // is the field itself, and in "offset.x" the x is then a part of it.
  const TypeInfo* type = steps.size() > 1 ? FindType(steps.front()) : nullptr;
  const size_t field_step = type ? 1 : 0;
  Node value = FieldOf(object, type, steps[field_step]);
  for (const std::string_view step : std::span(steps).subspan(field_step + 1)) value = PartOf(value, step);
  return Compare(path, value, words);
}

const Rows<Condition> kConditions{{"field", Field}};

}  // namespace
}  // namespace playtest
