#pragma once

#include <set>

#include "engine/gui/pointer_events.h"
#include "library/reactive/rx_ref.h"
#include "library/ui/state_toggle.h"

namespace library {

/// The button of the app's screens. Its look follows the pointer through a state toggle, unless a reactive
/// value overrides it. A press shows at once; every other change blends.
class UIButton : public Component,
                 public IHoverHandler,
                 public IPressHandler,
                 public IClickHandler,
                 public ICustomValidation {
 public:
  DECLARE_TYPE(UIButton, Component);

  enum class State {
    Normal,
    Highlighted,
    Pressed,
    Disabled,
    Alternative,
    AlternativeHighlighted,
    AlternativePressed
  };
  enum class StateOverride { Alternative, Disabled };
  using OverrideSource = IRxVal<Option<StateOverride>>;

  /// How a caller wires a button.
  struct Data {
    using Setup = std::function<void(UIButton&, const ITracker&)>;
    /// The names of the operations that are running.
    using Ongoing = IRxRef<std::set<std::string>>;

    Data(std::function<void()> on_click);
    Data(std::function<void()> on_click, OverrideSource source);
    explicit Data(Setup setup) : setup(std::move(setup)) {}

    static Data Disabled();

    /// A click runs `start`, which takes a tracker and gives a future. Every button that shares `ongoing` is
    /// disabled until that completes.
    static Data AsyncOperation(auto start, std::string debug_id, Ongoing ongoing) {
      return UntypedOperation([start](const ITracker& tracker) { return start(tracker).DiscardValue(); },
                              std::move(debug_id), std::move(ongoing));
    }
    /// Unless something is ongoing, runs `create`, which gives a future and a tracker, and lists it as
    /// ongoing until either of those ends.
    static void DoAsyncAction(auto create, const std::string& debug_id, const Ongoing& ongoing) {
      if (!ongoing.value().empty()) return;
      const auto [future, tracker] = create();
      ListAsOngoing(future.DiscardValue(), tracker, debug_id, ongoing);
    }

    Setup setup;

   private:
    static Data UntypedOperation(std::function<IFuture<Unit>(const ITracker&)> start, std::string debug_id,
                                 Ongoing ongoing);
    static void ListAsOngoing(const IFuture<Unit>& future, const ITracker& tracker,
                              const std::string& debug_id, const Ongoing& ongoing);
  };

  /// `tracker` owns the subscriptions that are made.
  void Apply(const Data& data, const ITracker& tracker) { data.setup(*this, tracker); }

  IRxObservable2<Unit> onClick() const { return _onClickSubject; }
  /// The clicks of all buttons; each comes here first.
  static IRxObservable2<Handle<UIButton>> onClickStatic();

  State currentState() const { return state_; }
  Option<StateOverride> currentStateOverride() const;
  IRxVal<bool> isHovered() const { return hovered_; }
  IRxVal<bool> isPressed() const { return pressed_; }

  /// The first source, or any with `reset_look`, is shown without a transition.
  void SetupWithState(const Option<OverrideSource>& source, bool reset_look);
  void SetupWithAlwaysDisabledState(bool reset_look);
  void SetupWithAlwaysAlternativeState(bool reset_look);
  void SetupWithNoState(bool reset_look);
  /// Shows `state` at once, and forgets the pointer.
  void ResetTo(State state);

  void OnCreate() override { ResetToStateOverride(); }
  void OnActivated() override { ResetToStateOverride(); }
  void OnFrame() override;
  void OnDeactivated() override;
  void OnDestroyed() override { source_subscription_.Dispose(); }

  void OnHoverStart(const PointerEvent&) override { hovered_.Set(true); }
  void OnHoverEnd(const PointerEvent&) override { hovered_.Set(false); }
  void OnPressStart(const PointerEvent&) override { pressed_.Set(true); }
  void OnPressEnd(const PointerEvent&) override { pressed_.Set(false); }
  void OnClicked(const PointerEvent& event) override;

  CustomErrors Validate() const override { return _states.Validate(); }

  /// One that never woke has had no `OnDestroyed`.
  ~UIButton() override { source_subscription_.Dispose(); }

 private:
  State ChooseState() const;
  void ResetToStateOverride();
  void ForgetPointer();

  StateToggleEnum<State> _states;

  Option<OverrideSource> _maybeStateVal;
  IDisposable source_subscription_;
  Subject2<Unit> _onClickSubject;
  State state_ = State::Normal;
  RxRef<bool> hovered_{false}, pressed_{false};
};

}  // namespace library
