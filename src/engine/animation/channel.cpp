/*
 * Ties a track to one axis of an object's pose, to its active flag or to a field of one of its
 * components, and writes animated values there. Construction picks the kind and records the
 * present value as the rest, on which later pose writes and the neutral values depend. Numbers go
 * through one Write and stepped values through the other; Check makes sure that a track brings the
 * sort its channel takes.
 */
#include "engine/animation/channel.h"

namespace engine {
namespace {

template <class Vector>
float* AxisOf(const BoundField& field, int axis) {
  Vector* vector = field.As<Vector>();
  return vector && axis < Vector::length() ? &(*vector)[axis] : nullptr;
}

// Points into the component itself. Null means that the field has no number at this axis, and
// BindField then treats it as a stepped value.
float* NumberIn(const BoundField& field, int axis) {
  if (Color* color = field.As<Color>(); color && axis < 4) {
    return std::array{&color->r, &color->g, &color->b, &color->a}[axis];
  }
  if (float* number = AxisOf<Vec2>(field, axis)) return number;
  if (float* number = AxisOf<Vec3>(field, axis)) return number;
  return axis == 0 ? field.As<float>() : nullptr;
}

Handle<Component> ComponentCalled(const SceneObject& object, std::string_view name) {
  for (const Handle<Component>& component : object.GetComponents<Component>()) {
    // Goes up through the base types, so a track may name a base class; the first component that
    // matches is taken.
    for (const TypeInfo* type = component->Reflect().type; type; type = type->base) {
      if (type == FindType(name)) return component;
    }
  }
  return nullptr;
}

}  // namespace

// `position` and `move` share a channel, with SampleShift making up the difference: from a rest of
// 2, a position of 5 is the move 3.
std::string Channel::DrivenBy(const Track& track) {
  return track.property == "position" ? "move" : track.property;
}

Channel::Channel(SceneObject& object, const Track& track) : axis_(track.axis), object_(object) {
  const std::string driven = DrivenBy(track);
  if (driven == "active") {
    kind_ = Kind::Active;
    rest_step_ = WriteValue(object.IsActiveSelf());
  } else if (driven == "move" || driven == "turn" || driven == "scale") {
    if (axis_ > 2) track.source.Fail("a pose has three axes");
    // Must be set before PoseVector is called, which chooses the vector by it.
    kind_ = driven == "move" ? Kind::Move : driven == "turn" ? Kind::Turn : Kind::Scale;
    rest_ = PoseVector(object)[axis_];
  } else {
    BindField(track);
  }
}

void Channel::BindField(const Track& track) {
  const auto names = Split(track.property, '.');
  if (names.size() == 2) component_ = ComponentCalled(*object_, names[0]);
  if (component_) field_ = FindField(component_->Reflect(), names[1]);
  // A property that is not of the form "component.field" leaves `field_` empty and ends here, so
  // `names[1]` exists below.
  if (!field_) track.source.Fail(fmt::format("'{}' has no '{}'", object_->Name(), track.property));

  number_ = NumberIn(field_, axis_);
  kind_ = number_ ? Kind::Number : names[1] == "enabled" ? Kind::Enabled : Kind::Value;
  rest_ = number_ ? *number_ : 0;
  rest_step_ = field_.Write();
}

void Channel::Check(const Track& track) {
  const bool stepped = kind_ == Kind::Active || kind_ == Kind::Enabled || kind_ == Kind::Value;
  if (stepped != track.IsStepped())
    track.source.Fail(fmt::format("these values do not fit '{}'", track.property));
  if (kind_ != Kind::Value) return;
  const Node now = field_.Write();
  // Tries the steps on the live field, since reading is what shows whether they fit, then puts
  // back the value it held.
  for (const auto& [time, value] : track.steps) field_.info->type->read(field_.address, value, {});
  field_.info->type->read(field_.address, now, {});
}

void Channel::TakeRestFrom(const Channel& original) {
  rest_ = original.rest_;
  rest_step_ = original.rest_step_;
}

// Any kind but Move and Turn gets the scale, so this is for the three pose kinds.
Vec3 Channel::PoseVector(const SceneObject& object) const {
  return kind_ == Kind::Move   ? object.LocalPosition()
         : kind_ == Kind::Turn ? object.LocalEuler()
                               : object.LocalScale();
}

void Channel::Write(float value) {
  if (kind_ == Kind::Number) {
    // `number_` lies inside the component, so the handle is tested first. The exchange stores the
    // value and reports a change only if it differs from the old one.
    if (component_ && std::exchange(*number_, value) != value) component_->OnFieldsChanged();
    return;
  }
  SceneObject* object = object_.Get();
  if (!object) return;
  // Read afresh because the other two axes may belong to other channels and must keep what those
  // wrote.
  Vec3 vector = PoseVector(*object);
  // From a rest of 2, the value 1.5 gives a scale of 3 but a position or angle of 3.5.
  vector[axis_] = kind_ == Kind::Scale ? rest_ * value : rest_ + value;
  if (kind_ == Kind::Move) object->SetLocalPosition(vector);
  if (kind_ == Kind::Turn) object->SetLocalEuler(vector);
  if (kind_ == Kind::Scale) object->SetLocalScale(vector);
}

void Channel::Write(const Node& step) {
  if (kind_ == Kind::Active && object_) object_->SetActive(step.As<bool>());
  if (kind_ == Kind::Enabled && component_) component_->SetEnabled(step.As<bool>());
  if (kind_ == Kind::Value && component_) {
    field_.info->type->read(field_.address, step, {});
    component_->OnFieldsChanged();
  }
}

}  // namespace engine
