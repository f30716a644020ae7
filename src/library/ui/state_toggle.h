#pragma once

#include "library/functional/serialized_option.h"
#include "library/reactive/tracker.h"
#include "library/ui/state_toggle_element.h"
#include "library/util/validation.h"

namespace library {

/// The elements and the timing of a state toggle, whatever the type of its states.
class StateToggleBase : public ICustomValidation {
 public:
  DECLARE_TYPE(StateToggleBase);
  StateToggleBase() = default;
  StateToggleBase(const StateToggleBase&) = delete;
  virtual ~StateToggleBase() { CancelTransition(); }

  /// Brings the running transition up to the game's time. False when there is none, or it has just ended.
  bool Update();

  /// The first live object that an element drives.
  Handle<Object> maybeEngineObjectForThisStateToggle() const;
  /// Finds the elements that lack their target or the value of a state.
  CustomErrors Validate() const override;
  /// For an authoring tool: offers a button for each state, previews the state of one that is pressed, and
  /// makes the elements' values fit the states.
  void BeforeDraw(const std::function<bool(const std::string& label)>& button);

  void AfterLoad() { std::erase(_elements, nullptr); }

 protected:
  virtual std::vector<StateToggleElement::StateLabel> Labels() const = 0;

  /// With a tracker the transition runs by itself for as long as that lasts.
  void StartTransition(int to_index, const Option<ITracker>& tracker);
  /// Whether there was one.
  bool CancelTransition();
  void UpdateNested(float percentage, int to_index);

 private:
  struct Transition {
    int to_index;
    float start_time;
  };

  float _duration = 0.1f;
  StateToggleElement::ElementList _elements;

  std::optional<Transition> transition_;
  IDisposable routine_;
  WeakTracker routine_owner_{ITracker()};
};

/// Switches authored elements between states of type `E`, at once or by a blend from wherever they are. A
/// component holds one as a field.
template <class E>
class StateToggle : public StateToggleBase {
 public:
  /// Does nothing if `target` is the state that it has, or is heading for.
  void DoTransition(const E& target, const ITracker& tracker) {
    if (Record(target)) StartTransition(SerializedIndex(target), Some(tracker));
  }
  /// The same, but the caller calls `Update` every frame.
  void DoTransitionManualUpdate(const E& target) {
    if (Record(target)) StartTransition(SerializedIndex(target), None);
  }
  /// Touches nothing if it is at rest in that state, unless forced. Cutting a transition short shows `target`
  /// at once, and then again unless the transition was heading there and it is not forced: a command element
  /// then runs twice.
  void SetInstant(const E& target, bool force = false) {
    const std::optional<E> recorded = state_;
    if (recorded && CancelTransition()) Show(target);
    if (recorded == target && !force) return;
    Show(target);
  }

  /// The states, in the order in which they are listed to an author.
  virtual std::vector<E> values() const = 0;
  virtual std::string DisplayName(const E& state) const = 0;
  /// Where the elements keep their values for it; -1 for an unknown state.
  virtual int SerializedIndex(const E& state) const = 0;

 private:
  /// Whether that is a change.
  bool Record(const E& state) { return std::exchange(state_, state) != state; }
  void Show(const E& state) {
    state_ = state;
    UpdateNested(1, SerializedIndex(state));
  }

  std::vector<StateToggleElement::StateLabel> Labels() const override {
    std::vector<StateToggleElement::StateLabel> labels;
    for (const E& state : values()) labels.push_back({DisplayName(state), SerializedIndex(state)});
    return labels;
  }

  std::optional<E> state_;
};

/// A toggle whose values are listed by the numbers of an enumeration.
template <class E>
class StateToggleEnum final : public StateToggle<E> {
 public:
  std::vector<E> values() const override {
    std::vector<E> all;
    for (const Enumerator& entry : Enumerators<E>()) all.push_back(static_cast<E>(entry.value));
    return all;
  }
  std::string DisplayName(const E& state) const override { return EnumName(state); }
  int SerializedIndex(const E& state) const override { return static_cast<int>(state); }
};

/// A toggle whose values are listed as `[no, yes]`.
class StateToggleBool final : public StateToggle<bool> {
 public:
  std::vector<bool> values() const override { return {true, false}; }
  std::string DisplayName(const bool& state) const override { return state ? "Yes" : "No"; }
  int SerializedIndex(const bool& state) const override { return state; }
};

/// A toggle whose states are authored, as `_variants`.
template <class E>
class StateToggleVariants : public StateToggle<E> {
 public:
  DECLARE_TYPE(StateToggleVariants, StateToggleBase);

  std::vector<E> values() const override { return _variants; }
  int SerializedIndex(const E& state) const override {
    const auto found =
        std::ranges::find_if(_variants, [&](const E& variant) { return IsSame(variant, state); });
    return found == _variants.end() ? -1 : static_cast<int>(found - _variants.begin());
  }

 private:
  virtual bool IsSame(const E& a, const E& b) const { return a == b; }

  std::vector<E> _variants;
};

template <class E>
void StateToggleVariants<E>::Describe(TypeBuilder<Self>& type) {
  FIELD(_variants);
}

/// A toggle whose states are texts.
class StateToggleString final : public StateToggleVariants<std::string> {
 public:
  std::string DisplayName(const std::string& state) const override { return state; }
};

/// A toggle whose states are optional assets or objects; `A` is the pointer or handle. All ways of holding
/// nothing are one state.
template <class A>
class StateToggleDataAssetOpt final : public StateToggleVariants<SerializedOption<A>> {
 public:
  std::string DisplayName(const SerializedOption<A>& state) const override {
    return state.value().Fold("none",
                              [](const A& held) { return held ? std::string(held->Name()) : "null"; });
  }

 private:
  bool IsSame(const SerializedOption<A>& a, const SerializedOption<A>& b) const override {
    const A first = a.value().unsafeGet(), second = b.value().unsafeGet();
    return first ? first == second : !second;
  }
};

}  // namespace library

/// Every flavour is read through the table of the class that it extends.
template <std::derived_from<library::StateToggleBase> Toggle>
requires(!engine::Reflectable<Toggle>) struct engine::Codec<Toggle> : Codec<typename Toggle::Self> {
};
