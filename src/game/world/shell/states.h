#pragma once

#include "engine/time/task.h"
#include "game/game.h"
#include "game/world/camera/floor.h"
#include "services/states/state_manager.h"

namespace game {

// The app's four screens:
//
//     InitialState -> IntroState <-> LevelSelectState <-> GameState

/// Makes a new `State` the current one.
template <class State, class... Args>
void EnterState(std::string_view debug_name, Args... args) {
  services::StateManager::Instance()->SetState(std::make_shared<State>(args...), debug_name);
}

/// The current state if it is a `State`, or null.
template <class State = services::GameStateBase>
std::shared_ptr<State> CurrentState() {
  const auto manager = services::StateManager::Instance();
  return manager ? std::dynamic_pointer_cast<State>(manager->GetState().unsafeGet()) : nullptr;
}

/// The frames a second that the game asks of the main loop, as it starts and as its world is made.
inline constexpr int kTargetFrameRate = 50;

/// Sets the frame rate and the first state, once the app frame stands.
class ScenePreloader : public Component {
 public:
  DECLARE_TYPE(ScenePreloader, Component);

  void OnStart() override;
};

/// The splash, behind which the remote configuration and the menu are loaded.
class InitialState final : public services::GameStateBase {
 public:
  void Start() override;
  void Update() override;

 private:
  static Task<> LoadMenu(std::shared_ptr<InitialState> state);

  std::optional<Task<>> m_Intro;
};

/// The title screen.
class IntroState final : public services::GameStateBase {
 public:
  void Start() override;
  void Destroy() override;
};

/// The building from close by, with its eight entrances.
class LevelSelectState final : public services::GameStateBase {
 public:
  void Start() override;
  void OnBack() override;
  void OnLevel(int id, FloorSide side);
};

/// Inside the hospital. The world is loaded at the first visit, and after a reset.
class GameState final : public services::GameStateBase {
 public:
  GameState(int id, FloorSide side) : m_Id(id), m_FloorSide(side) {}

  void Start() override;
  void Update() override;
  void Destroy() override;
  void OnBack() override;

 private:
  void OwnStart();

  int m_Id;  ///< The floor to begin on.
  FloorSide m_FloorSide;
  std::optional<Task<>> m_Operation;
};

}  // namespace game
