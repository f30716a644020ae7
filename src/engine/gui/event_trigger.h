#pragma once

#include "engine/data/event.h"
#include "engine/gui/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

/// Turns the presses and clicks on its object into events, for code and data that are not handlers
/// themselves.
class EventTrigger : public Component, public IPressHandler, public IClickHandler {
 public:
  DECLARE_TYPE(EventTrigger, Component);

  Event<>& On(EventTriggerType type);

  void OnPressStart(const PointerEvent&) override { on_pointer_down.Invoke(); }
  void OnPressEnd(const PointerEvent&) override { on_pointer_up.Invoke(); }
  void OnClicked(const PointerEvent&) override { on_click.Invoke(); }

  Event<> on_pointer_down, on_pointer_up, on_click;
};

}  // namespace engine
