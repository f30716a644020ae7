#pragma once

#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// An open dialog's claim on the back key.
class BackEntity {
 public:
  explicit BackEntity(std::function<void()> action) : m_Action(std::move(action)) {}

  void DoBack() const {
    if (m_Action) m_Action();
  }

 private:
  std::function<void()> m_Action;
};

using BackEntityPtr = std::shared_ptr<BackEntity>;

/// Gives the back key to the newest open dialog, which closes and unregisters itself. With none open, the key
/// asks whether to quit.
class BackManager : public InstanceBehaviour<BackManager> {
 public:
  DECLARE_TYPE(BackManager, InstanceBehaviour);

  BackEntityPtr Register(BackEntityPtr entity);
  /// Gives null, for the caller's field: `m_Back = Unregister(m_Back)`.
  BackEntityPtr Unregister(const BackEntityPtr& entity);
  void UnregisterAll() { m_Entities.clear(); }

  void OnFrame() override;

 private:
  std::vector<BackEntityPtr> m_Entities;
};

}  // namespace services
