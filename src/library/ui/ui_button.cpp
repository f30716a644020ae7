/*
 * Chooses the look of a button and reports its clicks. OnFrame derives the state from the
 * override, which comes first, and from the hovered and pressed flags, then drives the state
 * toggle with it. OnClicked relies on the state chosen last and drops clicks while that is
 * Disabled. SetupWithState replaces the source of the override, and Data packs such a setup
 * together with a click action, including one that disables the button while work is going on.
 */
#include "library/ui/ui_button.h"

#include "library/reactive/rx_val_ops.h"

namespace library {
namespace {

struct AllClicks {
  Subject2<Handle<UIButton>> subject;
};

Option<UIButton::OverrideSource> Always(Option<UIButton::StateOverride> state) {
  return Some(RxValFn::A(state));
}

}  // namespace

DEFINE_TYPE(UIButton) {
  FIELD(_states);
}

IRxObservable2<Handle<UIButton>> UIButton::onClickStatic() {
  return AppWide<AllClicks>().subject;
}

Option<UIButton::StateOverride> UIButton::currentStateOverride() const {
  return _maybeStateVal ? _maybeStateVal->value() : None;
}

void UIButton::SetupWithState(const Option<OverrideSource>& source, bool reset_look) {
  source_subscription_.Dispose();
  const bool had_source = std::exchange(_maybeStateVal, source).isSome();
  if (!source) return;
  // Moving from one source to another keeps the look unless a reset is asked for, so that OnFrame
  // can blend to the new state.
  if (!had_source || reset_look) ResetToStateOverride();
  // The subscription is held by source_subscription_ and not by a tracker. Capturing a handle
  // makes a notice that arrives after the button is gone do nothing.
  source_subscription_ = source->Subscribe(NoOpDisposableTracker::instance(), [button = Handle(this)] {
    if (button) button->OnFrame();
  });
}

void UIButton::SetupWithAlwaysDisabledState(bool reset_look) {
  SetupWithState(Always(Some(StateOverride::Disabled)), reset_look);
}

void UIButton::SetupWithAlwaysAlternativeState(bool reset_look) {
  SetupWithState(Always(Some(StateOverride::Alternative)), reset_look);
}

void UIButton::SetupWithNoState(bool reset_look) {
  // A source that holds None still counts as a source, unlike passing None itself to
  // SetupWithState.
  SetupWithState(Always(None), reset_look);
}

void UIButton::ResetTo(State state) {
  state_ = state;
  _states.SetInstant(state);
  ForgetPointer();
}

void UIButton::OnFrame() {
  state_ = ChooseState();
  // A press shows at once, without a blend. Other states can be requested in every frame, because
  // the toggle ignores one that it is already heading for.
  if (state_ == State::Pressed || !Owner().IsActiveInHierarchy()) {
    _states.SetInstant(state_);
  } else {
    _states.DoTransitionManualUpdate(state_);
  }
  _states.Update();
}

void UIButton::OnDeactivated() {
  ForgetPointer();
  // Blocks clicks until OnFrame chooses a state again.
  state_ = State::Disabled;
}

void UIButton::OnClicked(const PointerEvent& event) {
  if (event.button != PointerButton::Primary || state_ == State::Disabled) return;
  AppWide<AllClicks>().subject.Push(this);
  _onClickSubject.Push();
}

UIButton::State UIButton::ChooseState() const {
  const bool hovered = hovered_.value();
  if (const Option<StateOverride> forced = currentStateOverride()) {
    if (*forced == StateOverride::Disabled) return State::Disabled;
    return hovered ? State::AlternativeHighlighted : State::Alternative;
  }
  if (!hovered) return State::Normal;
  // A press counts only while the button is hovered.
  return pressed_.value() ? State::Pressed : State::Highlighted;
}

void UIButton::ResetToStateOverride() {
  // Without an override only the looks caused by the pointer are reset; Normal and Disabled stay
  // as they are.
  if (const Option<StateOverride> forced = currentStateOverride()) {
    ResetTo(*forced == StateOverride::Disabled ? State::Disabled : State::Alternative);
  } else if (state_ == State::Highlighted || state_ == State::Pressed) {
    ResetTo(State::Normal);
  } else if (state_ == State::AlternativeHighlighted || state_ == State::AlternativePressed) {
    ResetTo(State::Alternative);
  }
}

void UIButton::ForgetPointer() {
  hovered_.Set(false);
  pressed_.Set(false);
}

UIButton::Data::Data(std::function<void()> on_click)
    : setup([on_click](UIButton& button, const ITracker& tracker) {
        button.onClick().Subscribe(tracker, on_click);
      }) {}

UIButton::Data::Data(std::function<void()> on_click, OverrideSource source)
    : setup([=](UIButton& button, const ITracker& tracker) {
        button.SetupWithState(Some(source), true);
        button.Apply(on_click, tracker);
      }) {}

UIButton::Data UIButton::Data::Disabled() {
  return Data([](UIButton& button, const ITracker&) { button.SetupWithAlwaysDisabledState(true); });
}

UIButton::Data UIButton::Data::UntypedOperation(std::function<IFuture<Unit>(const ITracker&)> start,
                                                std::string debug_id, Ongoing ongoing) {
  // Buttons that share one ongoing set are disabled together: a set holding "save" gives Disabled,
  // an empty one gives no override.
  const OverrideSource busy =
      Map(ongoing.AsVal(), [](const auto& names) { return Opt(!names.empty(), StateOverride::Disabled); });
  return Data([=](UIButton& button, const ITracker& tracker) {
    const auto run = [=] {
      DoAsyncAction([&] { return std::pair(start(tracker), tracker); }, debug_id, ongoing);
    };
    button.Apply({run, busy}, tracker);
  });
}

void UIButton::Data::ListAsOngoing(const IFuture<Unit>& future, const ITracker& tracker,
                                   const std::string& debug_id, const Ongoing& ongoing) {
  std::set<std::string> names = ongoing.value();
  names.insert(debug_id);
  ongoing.Set(std::move(names));

  const IDisposable unlist = ActionDisposable([=] {
    // Reads the set afresh, so that names added meanwhile survive: if "load" has joined "save",
    // removing "save" leaves "load".
    std::set<std::string> rest = ongoing.value();
    rest.erase(debug_id);
    ongoing.Set(std::move(rest));
  });
  // The name goes when the future completes or the tracker ends, whichever is first.
  tracker.Track(future.Subscribe([unlist] { unlist.Dispose(); }));
  tracker.Track(unlist);
}

}  // namespace library
