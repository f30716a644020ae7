/*
 * Runs the transitions of a toggle, and checks and previews its elements. StartTransition records
 * the target and the start time; Update turns the time gone by into a percentage for the elements.
 * Update is called either by the toggle's user or by a per-frame routine that the tracker holds.
 * CancelTransition ends the transition and that routine together, so a new start never competes
 * with an old one.
 */
#include "library/ui/state_toggle.h"

#include "library/async/async.h"

namespace library {

DEFINE_TYPE(StateToggleBase) {
  FIELD(_duration);
  FIELD(_elements);
}

bool StateToggleBase::Update() {
  if (!transition_) return false;
  const auto [to_index, start_time] = *transition_;
  // The end gives exactly 1, with no rounding left over. With a duration of 0.1, a transition
  // begun at 2.0 is at 0.5 when the time is 2.05.
  const bool over = Time::Now() >= start_time + _duration;
  if (over) transition_.reset();
  UpdateNested(over || _duration == 0 ? 1 : Clamp01((Time::Now() - start_time) / _duration), to_index);
  return !over;
}

void StateToggleBase::StartTransition(int to_index, const Option<ITracker>& tracker) {
  CancelTransition();
  for (const auto& element : _elements) element->RegisterTransitionStart();
  transition_ = Transition{to_index, Time::Now()};
  // The first step is shown at once; if it was also the last, as with a duration of 0, no routine
  // is made.
  if (!Update() || !tracker) return;
  routine_ = ASync::EveryFrame([this] { return Update(); });
  routine_owner_ = WeakTracker(*tracker);
  tracker->Track(routine_);
}

bool StateToggleBase::CancelTransition() {
  routine_owner_.Lock().Untrack(routine_);
  std::exchange(routine_, {}).Dispose();
  return std::exchange(transition_, std::nullopt).has_value();
}

void StateToggleBase::UpdateNested(float percentage, int to_index) {
  for (const auto& element : _elements) element->Update(percentage, to_index);
}

Handle<Object> StateToggleBase::maybeEngineObjectForThisStateToggle() const {
  for (const auto& element : _elements) {
    if (const Handle<Object> target = element->MaybeGetObjectTarget()) return target;
  }
  return nullptr;
}

CustomErrors StateToggleBase::Validate() const {
  CustomErrors errors;
  const auto states = Labels();
  for (size_t i = 0; i < _elements.size(); ++i) {
    // Only the first lacking state is named for each element.
    const auto lacking =
        std::ranges::find_if(states, [&](const auto& state) { return !_elements[i]->CanShow(state.index); });
    if (lacking == states.end()) continue;
    errors.push_back(std::make_shared<CustomError>(
        fmt::format("toggle element {} lacks its target or a value for the state {}", i, lacking->name)));
  }
  return errors;
}

void StateToggleBase::BeforeDraw(const std::function<bool(const std::string&)>& button) {
  const auto states = Labels();
  // SetValuesCount needs the largest index, which an empty list does not have.
  if (states.empty()) return;
  for (const auto& state : states) {
    if (button("Test: " + state.name)) UpdateNested(1, state.index);
  }
  for (const auto& element : _elements) element->SetValuesCount(states);
}

}  // namespace library
