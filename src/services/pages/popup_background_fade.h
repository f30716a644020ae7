/*
 * Declares the dimming backdrop, whose Show and Hide both go through Fade and return the tween, so
 * the caller can wait for it.
 */
#pragma once

#include "engine/gui/button.h"
#include "engine/gui/gui_tween.h"
#include "engine/gui/image.h"
#include "library/functional/subject.h"
#include "services/services.h"

namespace services {

/// Dims the screen behind an info page, and reports taps on it.
class PopupBackgroundFade : public Component {
 public:
  DECLARE_TYPE(PopupBackgroundFade, Component);

  IRxObservable<Unit> onCloseEvent() const { return _onCloseEvent; }

  GuiTween Show(float duration) const { return Fade(true, duration); }
  GuiTween Hide(float duration) const { return Fade(false, duration); }

  // Leaves the image ignoring taps until the first Show.
  void OnCreate() override;

 private:
  GuiTween Fade(bool dimmed, float duration) const;

  Handle<Button> _button;
  Handle<Image> _background;
  // Show fades to this alpha, Hide to 0.
  float _maxBackgroundAlpha = 0.6f;
  Subject<Unit> _onCloseEvent;
};

}  // namespace services
