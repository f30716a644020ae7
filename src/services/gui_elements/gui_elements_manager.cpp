/*
 * Keeps a set of owners for each key. Every change ends in Refresh, which has the elements ask
 * GetVisualState about their own keys again.
 */
#include "services/gui_elements/gui_elements_manager.h"

#include "engine/scene/scenes.h"
#include "services/gui_elements/gui_element.h"

namespace services {

DEFINE_TYPE(GuiElementsManager) {}

void GuiElementsManager::SetElementStatus(const std::string& key, const std::string& owner, bool permit) {
  if (permit) {
    // Hiding twice under one name needs only one withdrawal, but two owners must both withdraw
    // before the key is free.
    m_Permissions[key].insert(owner);
  } else if (const auto owners = m_Permissions.find(key); owners != m_Permissions.end()) {
    owners->second.erase(owner);
  }
  Refresh();
}

bool GuiElementsManager::GetVisualState(const std::string& key) const {
  const auto owners = m_Permissions.find(key);
  return owners == m_Permissions.end() || owners->second.empty();
}

void GuiElementsManager::Refresh() const {
  for (const Handle<GuiElementBase>& element : Scenes::FindComponents<GuiElementBase>()) {
    if (element) element->Refresh();
  }
}

}  // namespace services
