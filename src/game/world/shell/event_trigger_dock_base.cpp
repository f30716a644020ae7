/*
 * Passes the element's visibility on to its event trigger, if it has one.
 */
#include "game/world/shell/event_trigger_dock_base.h"

namespace game {

DEFINE_TYPE(EventTriggerDockBase) {
  FIELD(m_EventTrigger);
}

void EventTriggerDockBase::SetVisible(bool visible) {
  if (m_EventTrigger) m_EventTrigger->SetEnabled(visible);
}

}  // namespace game
