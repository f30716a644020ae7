#pragma once

#include <memory>

#include "library/library.h"
#include "services/services.h"

namespace services {

class StateContainer;

enum class GameStateProcessType { None, PreStart, PreStartComplete, Started, PreFinish, PreFinishComplete };

/// One screen of the app: shows and hides what belongs to it. A state is used once.
class GameStateBase : public std::enable_shared_from_this<GameStateBase> {
 public:
  virtual ~GameStateBase() = default;

  /// While this runs, the state that it replaces still counts as the current one.
  virtual void Start() {}
  virtual void Destroy() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// The screen's own back button; the back key never comes here.
  virtual void OnBack() {}
  virtual void AutoSave() {}

  void SetParent(StateContainer& parent) { m_Parent = &parent; }

 protected:
  StateContainer* m_Parent = nullptr;
  GameStateProcessType m_Process = GameStateProcessType::None;
};

using GameStatePtr = std::shared_ptr<GameStateBase>;

}  // namespace services
