/*
 * Counts the pointers that hold it down, tints its graphic accordingly, and passes on primary
 * clicks while interactable.
 */
#include "engine/gui/button.h"

namespace engine {

DEFINE_TYPE(Button) {
  FIELD(on_click);
  FIELD(target_graphic);
  FIELD(pressed_tint);
  FIELD(interactable_);
  OPERATION(SetInteractable);
}

void Button::OnCreate() {
  if (!target_graphic) target_graphic = GetComponentInChildren<Graphic>();
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

void Button::OnPressStart(const PointerEvent&) {
  // A count rather than a flag: with two fingers down, lifting one leaves 1 and the tint stays.
  ++presses_;
  ShowState();
}

void Button::OnPressEnd(const PointerEvent&) {
  --presses_;
  ShowState();
}

void Button::OnClicked(const PointerEvent& event) {
  if (interactable_ && event.button == PointerButton::Primary) on_click.Invoke();
}

void Button::ShowState() const {
  // Replaces the graphic's tint outright, so a tint set elsewhere does not last.
  if (target_graphic) target_graphic->tint = interactable_ && presses_ > 0 ? pressed_tint : Color();
}

}  // namespace engine
