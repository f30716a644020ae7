#pragma once

#include "library/reactive/rx_ref.h"
#include "library/util/instance_behaviour.h"
#include "services/states/game_state_base.h"

namespace services {

/// Holds the current state, if there is one.
class StateContainer {
 public:
  void SetState(GameStatePtr new_state);
  Option<GameStatePtr> GetState() const { return currentState.value(); }

  void Update() const { Tell(&GameStateBase::Update); }
  void FixedUpdate() const { Tell(&GameStateBase::FixedUpdate); }
  /// The state outlives the call, even if it replaces itself.
  void Tell(void (GameStateBase::*operation)()) const;

  const RxRef<Option<GameStatePtr>> currentState{None};
};

/// Runs the app's current state, and asks it to save whenever the app may be about to end.
class StateManager : public InstanceBehaviour<StateManager> {
 public:
  DECLARE_TYPE(StateManager, InstanceBehaviour);

  void SetState(GameStatePtr state, std::string_view debug_name);
  Option<GameStatePtr> GetState() const { return m_Container.GetState(); }
  IRxVal<Option<GameStatePtr>> currentStateRx() const { return m_Container.currentState; }

  void OnFrame() override { m_Container.Update(); }
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { AutoSave(); }

 private:
  void AutoSave() const { m_Container.Tell(&GameStateBase::AutoSave); }

  StateContainer m_Container;
};

}  // namespace services
