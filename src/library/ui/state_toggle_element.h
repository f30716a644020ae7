#pragma once

#include <span>

#include "engine/scene/component.h"
#include "library/functional/option.h"

/// The things that a state toggle drives. Data names a kind as `type: Toggle.LocalScale`; the kinds are
/// listed in state_toggle_kinds.cpp.
namespace library::StateToggleElement {

/// A state as the elements know it.
struct StateLabel {
  std::string name;
  int index;  ///< Where each element keeps its value for this state.
};

/// One property of one object, with a value for each state.
class IElementBase : public Described {
 public:
  /// Shows the blend from the start value to the value of a state.
  virtual void Update(float percentage, int to_index) = 0;
  /// Takes the current value as the start value.
  virtual void RegisterTransitionStart() = 0;
  virtual Handle<Object> MaybeGetObjectTarget() const = 0;
  /// Whether `Update` would find its target, and a value for that state.
  virtual bool CanShow(int index) const = 0;
  /// Makes the list of values fit the states, and labels them. Values that stay are not changed.
  virtual void SetValuesCount(std::span<const StateLabel> states) = 0;
};

using ElementList = std::vector<std::shared_ptr<IElementBase>>;

/// The value of one state. Data writes just the value.
template <class Value>
struct ValueWrapper {
  Value value{};
  std::string DisplayName;
};

/// An element's list of values, and its start value.
template <class Value>
class ElementBase : public IElementBase {
 public:
  DECLARE_TYPE(ElementBase);

  void RegisterTransitionStart() override { maybeTransitionStartValue = Some(Current()); }
  bool CanShow(int index) const override { return index >= 0 && index < std::ssize(_values); }

  void SetValuesCount(std::span<const StateLabel> states) override {
    for (ValueWrapper<Value>& entry : _values) entry.DisplayName = "???";
    _values.resize(std::ranges::max(states, {}, &StateLabel::index).index + 1);
    for (const StateLabel& state : states) _values.at(state.index).DisplayName = state.name;
  }
  /// Gives every state the current value.
  void CopyToAll() {
    for (ValueWrapper<Value>& entry : _values) entry.value = Current();
  }

  virtual Value Current() const = 0;

  std::vector<ValueWrapper<Value>> _values;

 protected:
  virtual Value Lerp(float percentage, const Value& from, const Value& to) const = 0;

  Value LerpToState(float percentage, int to_index) {
    if (!maybeTransitionStartValue) ElementBase::RegisterTransitionStart();
    return Lerp(percentage, *maybeTransitionStartValue, _values.at(to_index).value);
  }

 private:
  Option<Value> maybeTransitionStartValue;
};

template <class Value>
void ElementBase<Value>::Describe(TypeBuilder<Self>& type) {
  FIELD(_values);
}

/// An element that writes into a `Target`: a handle, a list of handles, or a record with an `object()`.
template <class Target, class Value>
class TargetedElementBase : public ElementBase<Value> {
 public:
  DECLARE_TYPE(TargetedElementBase, ElementBase<Value>);

  void Update(float percentage, int to_index) override { Apply(this->LerpToState(percentage, to_index)); }
  bool CanShow(int index) const override {
    if constexpr (std::ranges::range<Target>) {
      return Base::CanShow(index) && std::ranges::all_of(_target, [](const auto& one) { return bool(one); });
    } else {
      return Base::CanShow(index) && MaybeGetObjectTarget();
    }
  }

  Handle<Object> MaybeGetObjectTarget() const override {
    if constexpr (std::ranges::range<Target>) {
      return _target.empty() ? nullptr : _target.front();
    } else if constexpr (requires { _target.object(); }) {
      return _target.object();
    } else {
      return _target;
    }
  }

  /// Never fails: a target that cannot be read gives the default value.
  Value Current() const override {
    try {
      return Extract();
    } catch (const std::exception&) {
      return {};
    }
  }
  virtual void Apply(const Value& value) const = 0;

  Target _target;

 protected:
  virtual Value Extract() const = 0;
};

template <class Target, class Value>
void TargetedElementBase<Target, Value>::Describe(TypeBuilder<Self>& type) {
  FIELD(_target);
}

}  // namespace library::StateToggleElement

template <class Value>
struct engine::Codec<library::StateToggleElement::ValueWrapper<Value>> {
  static void Read(auto& entry, const Node& node, const ReadContext& context) {
    const Node* wrapped = node.Find("_value");
    ReadValue(entry.value, wrapped ? *wrapped : node, context);
  }
  static Node Write(const auto& entry) { return WriteValue(entry.value); }
};
