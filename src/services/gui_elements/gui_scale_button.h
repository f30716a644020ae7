#pragma once

#include "engine/gui/button.h"
#include "engine/gui/event_trigger.h"
#include "library/library.h"
#include "services/services.h"

namespace services {

/// A button whose first child shrinks while it is pressed. Its object needs an `EventTrigger`.
class GuiScaleButton : public Button {
 public:
  DECLARE_TYPE(GuiScaleButton, Button);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  void ScaleOn(EventTriggerType type, float scale);

  Handle<EventTrigger> trigger_;
  std::vector<std::pair<EventTriggerType, ListenerId>> m_Triggers;
};

}  // namespace services
