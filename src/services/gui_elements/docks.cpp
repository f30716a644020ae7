/*
 * Switches whether a button, a collider or an image answers touches. A dock whose part is not set
 * ignores the call.
 */
#include "services/gui_elements/docks.h"

namespace services {

DEFINE_TYPE(GuiButtonBaseDock) {
  FIELD(m_Button);
}

void GuiButtonBaseDock::SetVisible(bool visible) {
  if (m_Button) m_Button->SetInteractable(visible);
}

DEFINE_TYPE(GuiColliderBasedDock) {
  FIELD(m_Collider);
}

void GuiColliderBasedDock::SetVisible(bool visible) {
  if (m_Collider) m_Collider->SetEnabled(visible);
}

DEFINE_TYPE(GuiImageBasedDock) {
  FIELD(m_PhysicsImage);
}

void GuiImageBasedDock::SetVisible(bool visible) {
  if (m_PhysicsImage) m_PhysicsImage->raycast_target = visible;
}

}  // namespace services
