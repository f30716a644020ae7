#pragma once

#include "services/pages/page_popup_controller.h"
#include "services/popups/popup_wrapper.h"

namespace library {
class TweenComponent;
class UIButton;
}  // namespace library

namespace services {

/// The notice about privacy that comes at every launch until it has been closed once.
class IntroPrivacyPopup : public Component {
 public:
  DECLARE_TYPE(IntroPrivacyPopup, Component);

  static constexpr std::string_view WAS_SHOWN_KEY = "introPrivacyPopupShown";

  /// The notice together with the pages that it can lead to.
  struct Init {
    /// `action_on_close`, which may be empty, runs when the notice and the page that it led to are done.
    void Show(std::function<void()> action_on_close) const;
    /// Its result is whether the grown-up wants to read the policy.
    PopupPtr<bool> ToPopup() const;

    Handle<IntroPrivacyPopup> _backing;
    Handle<PagePopupController::Init> _popupController;
  };

  static bool wasShown();

  Init Initialize(Handle<PagePopupController::Init> popup_controller) { return {this, popup_controller}; }

  void OnCreate() override { HideInstantly(); }

 private:
  void HideInstantly() const;
  IFuture<Unit> Appear(const ITracker& tracker, const std::function<void(bool)>& close) const;
  IFuture<Unit> Disappear() const;

  Handle<UIButton> _closeButton, _background, _showPrivacyButton;
  Handle<TweenComponent> _tweenShow;
};

/// The menu's button for the privacy policy.
class IntroPrivacyPolicyButton : public Component {
 public:
  DECLARE_TYPE(IntroPrivacyPolicyButton, Component);

  /// The button's way to the pages.
  struct Init {
    void ShowPrivacyPolicy() const { _popupController->ShowPopup(PagePopupType::PrivacyPolicy, None, None); }

    Handle<PagePopupController::Init> _popupController;
  };

  Init Initialize(Handle<PagePopupController::Init> popup_controller) const;

 private:
  Handle<Button> _button;
};

}  // namespace services
