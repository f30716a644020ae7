#pragma once

#include "engine/gui/image.h"
#include "library/tween/authored/tween_component.h"
#include "library/ui/ui_button.h"
#include "services/popups/popup_wrapper.h"

namespace services {

/// The popup that tells of another app of the studio, a few times at most for each version of this one.
class PromoPopup : public Component {
 public:
  DECLARE_TYPE(PromoPopup, Component);

  /// With `OK`, accepting opens nothing.
  enum class ButtonType { Download, TryNow, OK };
  using Action = std::function<void()>;
  /// Runs an action once a parental gate has been solved.
  using Gate = std::function<void(Action)>;

  /// Stores that it has been shown once more in this version of the app.
  static void CountShowing();

  /// `on_click`, if any, runs at every click of a download button.
  void Init(SpritePtr picture, ButtonType type, int times_to_show, Action on_click = nullptr);
  bool ShouldShow() const;
  ButtonType GetButtonType() const { return buttonType; }
  /// Gives whether it shows. Without a `gate`, the app's own is asked.
  bool ShowIfNeededNonStatic(Gate gate = nullptr);
  /// Its result says whether it was accepted.
  PopupPtr<bool> ToPopup();

  void OnCreate() override { HideInstantly(); }

 private:
  void HideInstantly() const;
  IFuture<Unit> Show(const ITracker& tracker, const std::function<void(bool)>& close) const;
  void OnAccepted(const Gate& gate) const;

  Handle<SceneObject> body_;  ///< All that is seen of it.
  Handle<Image> _image;
  Handle<UIButton> _closeButton, _background;
  std::vector<Handle<UIButton>> _downloadButtons;
  Handle<TweenComponent> _tweenShow;
  StateToggleEnum<ButtonType> _buttonType;

  Option<int> times_to_show_;
  ButtonType buttonType = ButtonType::Download;
};

/// The picture of the start-up popup.
SpritePtr ZelviPromoPopupSprite();

}  // namespace services
