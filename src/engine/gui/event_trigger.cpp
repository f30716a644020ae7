/*
 * Lists the three events as fields and picks one by its type, with `on_click` as the fallback.
 */
#include "engine/gui/event_trigger.h"

namespace engine {

DEFINE_TYPE(EventTrigger) {
  FIELD(on_pointer_down);
  FIELD(on_pointer_up);
  FIELD(on_click);
}

Event<>& EventTrigger::On(EventTriggerType type) {
  if (type == EventTriggerType::PointerDown) return on_pointer_down;
  return type == EventTriggerType::PointerUp ? on_pointer_up : on_click;
}

}  // namespace engine
