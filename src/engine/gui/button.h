#pragma once

#include "engine/data/event.h"
#include "engine/gui/graphic.h"
#include "engine/gui/pointer_events.h"

namespace engine {

/// Reports clicks on the graphics of its object and its descendants, and dims one of them while it is
/// pressed.
class Button : public Widget, public IPressHandler, public IClickHandler {
 public:
  DECLARE_TYPE(Button, Widget);

  bool IsInteractable() const { return interactable_; }
  /// A button that is not interactable still stops touches, but does nothing with them.
  void SetInteractable(bool interactable);

  void OnPressStart(const PointerEvent& event) override;
  void OnPressEnd(const PointerEvent& event) override;
  void OnClicked(const PointerEvent& event) override;
  void OnCreate() override;

  Event<> on_click;
  Handle<Graphic> target_graphic;  ///< The first one within the object, unless told otherwise.
  Color pressed_tint{0.88f, 0.88f, 0.88f};

 private:
  void ShowState() const;

  bool interactable_ = true;
  int presses_ = 0;
};

}  // namespace engine
