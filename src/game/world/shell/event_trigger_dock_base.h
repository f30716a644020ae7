#pragma once

#include "engine/gui/event_trigger.h"
#include "game/game.h"
#include "services/gui_elements/gui_element.h"

namespace game {

/// A GUI element whose event trigger is off while it is hidden.
class EventTriggerDockBase : public services::GuiFilterElementBase {
 public:
  DECLARE_TYPE(EventTriggerDockBase, GuiFilterElementBase);

  void SetVisible(bool visible) override;

 private:
  Handle<EventTrigger> m_EventTrigger;
};

}  // namespace game
