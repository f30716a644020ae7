/*
 * Fades the backdrop in and out and turns its taps into close events.
 */
#include "services/pages/popup_background_fade.h"

namespace services {

DEFINE_TYPE(PopupBackgroundFade) {
  FIELD(_button);
  FIELD(_background);
  FIELD(_maxBackgroundAlpha);
}

void PopupBackgroundFade::OnCreate() {
  _button->on_click.Add(this, [this] { _onCloseEvent.Push(Unit()); });
  _background->raycast_target = false;
}

GuiTween PopupBackgroundFade::Fade(bool dimmed, float duration) const {
  // Switches at once, so taps pass through while the backdrop is still fading out.
  _background->raycast_target = dimmed;
  return GuiTween::Fade(*_background, dimmed ? _maxBackgroundAlpha : 0, duration).UseUnscaledTime();
}

}  // namespace services
