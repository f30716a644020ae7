/*
 * Shows the privacy notice through a `PopupWrapper<bool>`, whose result decides whether the policy
 * page comes next. `Show` hands the popup to the manager and subscribes to the final result; the
 * wrapper calls back into `Appear`, `Disappear` and `HideInstantly`. The menu's policy button
 * opens the same page without the notice.
 */
#include "services/privacy_notice/intro_privacy.h"

#include "library/tween/authored/tween_component.h"
#include "library/ui/ui_button.h"
#include "library/util/pref_val.h"
#include "services/popups/popup_manager.h"

namespace services {

DEFINE_TYPE(IntroPrivacyPopup) {
  FIELD(_closeButton);
  FIELD(_background);
  FIELD(_tweenShow);
  FIELD(_showPrivacyButton);
}

bool IntroPrivacyPopup::wasShown() {
  return PrefsUtils::GetBool(WAS_SHOWN_KEY, false);
}

void IntroPrivacyPopup::HideInstantly() const {
  _tweenShow->manager().stopAndResetToStart();
}

IFuture<Unit> IntroPrivacyPopup::Appear(const ITracker& tracker,
                                        const std::function<void(bool)>& close) const {
  _closeButton->Apply({[close] { close(false); }}, tracker);
  _background->Apply({[close] { close(false); }}, tracker);
  _showPrivacyButton->Apply({[close] { close(true); }}, tracker);
  _background->Owner().SetActive(true);
  return PlayToEnd(_tweenShow->manager(), true);
}

IFuture<Unit> IntroPrivacyPopup::Disappear() const {
  // Stored as closing begins rather than in `Appear`, so a notice cut off by the app's end while
  // still open comes again.
  PrefsUtils::SetBool(WAS_SHOWN_KEY, true);
  _background->Owner().SetActive(false);
  return PlayToEnd(_tweenShow->manager(), false);
}

PopupPtr<bool> IntroPrivacyPopup::Init::ToPopup() const {
  // The last `false` is the default result: a popup closed from outside counts as not wanting the
  // policy.
  return std::make_shared<PopupWrapper<bool>>(
      "IntroPrivacyPopup", [notice = _backing] { notice->HideInstantly(); },
      [notice = _backing](const ITracker& tracker, const auto& close) {
        return notice->Appear(tracker, close);
      },
      [notice = _backing](const auto&) { return notice->Disappear(); }, false);
}

void IntroPrivacyPopup::Init::Show(std::function<void()> action_on_close) const {
  const PopupPtr<bool> popup = ToPopup();
  PopupManager::Instance()->ShowPopupNewSystem(popup);
  // An empty function becomes `None`, so the code below never calls it.
  const PageAction afterwards = action_on_close ? Some(action_on_close) : None;
  // Copies this `Init`, since the result can come after the caller has let go of it. If the policy
  // is wanted, `afterwards` is handed on to the page; otherwise it runs here.
  popup->finalResultFuture().Subscribe([*this, afterwards](bool wants_policy) {
    if (wants_policy) {
      _popupController->ShowPopup(PagePopupType::PrivacyPolicy, None, afterwards);
    } else if (afterwards) {
      (*afterwards)();
    }
    // The wrapper hides the notice before it gives the result, so the object is no longer needed
    // for that.
    Destroy(_backing->Owner());
  });
}

DEFINE_TYPE(IntroPrivacyPolicyButton) {
  FIELD(_button);
}

IntroPrivacyPolicyButton::Init IntroPrivacyPolicyButton::Initialize(
    Handle<PagePopupController::Init> popup_controller) const {
  const Init init{popup_controller};
  _button->on_click.Add([init] { init.ShowPrivacyPolicy(); });
  return init;
}

}  // namespace services
