/*
 * Keeps the claims on the back key in order of registration and gives each press to the last one.
 */
#include "services/back/back_manager.h"

#include "engine/input/input.h"
#include "services/back/back_window.h"

namespace services {

DEFINE_TYPE(BackManager) {}

BackEntityPtr BackManager::Register(BackEntityPtr entity) {
  return m_Entities.emplace_back(std::move(entity));
}

BackEntityPtr BackManager::Unregister(const BackEntityPtr& entity) {
  if (const auto found = std::ranges::find(m_Entities, entity); found != m_Entities.end())
    m_Entities.erase(found);
  return nullptr;
}

void BackManager::OnFrame() {
  if (!Input::BackPressed()) return;
  if (m_Entities.empty()) return BackWindow::Instance()->ShowDialog(true);
  // This copy keeps the entity alive while its action runs, since that action may unregister it.
  const BackEntityPtr newest = m_Entities.back();
  newest->DoBack();
}

}  // namespace services
