#include "services/gui_elements/gui_element.h"

#include "services/gui_elements/gui_elements_manager.h"

namespace services {

DEFINE_TYPE(GuiElementBase) {}

DEFINE_TYPE(GuiFilterElementBase) {
  FIELD(m_Key);
  FIELD(m_GroupKey);
}

void GuiFilterElementBase::Appear() {
  ResetToHidden();
  Refresh();
}

void GuiFilterElementBase::Refresh() {
  // A scene that runs without the app frame, as in a preview, has nobody to hide anything.
  const Handle<GuiElementsManager> manager = GuiElementsManager::Instance();
  const auto is_free = [&](const std::string& key) { return !manager || manager->GetVisualState(key); };
  SetVisible(is_free(m_Key) && (m_GroupKey.empty() || is_free(m_GroupKey)));
}

}  // namespace services
