/*
 * Swaps the app's current state, passes calls on to it, and has it save when the app loses focus
 * or is paused.
 */
#include "services/states/state_manager.h"

#include "library/functional/log.h"

namespace services {

void StateContainer::SetState(GameStatePtr new_state) {
  // The old state is torn down before the new one starts. currentState changes last, so its
  // observers see a state that has already started.
  Tell(&GameStateBase::Destroy);
  new_state->SetParent(*this);
  new_state->Start();
  currentState.Set(Some(std::move(new_state)));
}

void StateContainer::Tell(void (GameStateBase::*operation)()) const {
  if (const Option<GameStatePtr> state = GetState()) std::invoke(operation, *state);
}

DEFINE_TYPE(StateManager) {}

void StateManager::SetState(GameStatePtr state, std::string_view debug_name) {
  const GameStateBase& next = *state;
  Log::Info(
      fmt::format("StateManager state changed to {}, debugName={}.", TypeName(typeid(next)), debug_name));
  m_Container.SetState(std::move(state));
}

void StateManager::OnAppFocus(bool focused) {
  if (!focused) AutoSave();
}

void StateManager::OnAppPause(bool paused) {
  if (paused) AutoSave();
}

}  // namespace services
