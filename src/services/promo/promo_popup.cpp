/*
 * Shows a promo popup a limited number of times per app version and opens a link when it is
 * accepted. `Init` must come first, as it sets the picture and the limit; `ShowIfNeededNonStatic`
 * then checks the limit, counts the showing, starts the report and passes a `PopupWrapper` to the
 * manager. An accepting result leads to the gate and, after it, to the link. Version and count are
 * stored in the preferences and belong together: the count holds only for the stored version.
 */
#include "services/promo/promo_popup.h"

#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/platform/product.h"
#include "engine/platform/settings.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/gate/kid_lock.h"
#include "services/popups/popup_manager.h"

namespace services {
namespace {

constexpr char kVersionKey[] = "promoPopupVersion", kTimesShownKey[] = "promoPopupTimesShown";

bool WasShownInThisVersion() {
  return Preferences::GetString(kVersionKey) == Product::Version();
}

/// The last part of its resource path.
std::string PictureName(const SpritePtr& picture) {
  if (!picture) return "-";
  const std::string& path = picture->Name();
  // Without a slash the search gives `npos`, and `npos + 1` is 0, so the whole name is kept.
  return path.substr(path.find_last_of('/') + 1);
}

void Report(const std::string& event, const std::string& picture) {
  Analytics::instance().LogEvent(event, {Analytics::Parameter::Create("image", picture)});
}

/// After an update the popup shows during the boot, when analytics would still drop the event; so the
/// showing is reported once analytics is ready, rather than lost. Only the picture's name waits, so that
/// its texture goes once the popup has closed.
Task<> ReportShowing(std::string picture) {
  // With no manager the loop is skipped and the event is reported at once.
  const Handle<AnalyticsManager> backend = AnalyticsManager::Instance();
  while (backend && !backend->FirebaseInitialized()) co_await NextFrame();
  Report("PromoPopup_Show", picture);
}

}  // namespace

DEFINE_TYPE(PromoPopup) {
  FIELD(body_);
  FIELD(_image);
  FIELD(_closeButton);
  FIELD(_background);
  FIELD(_downloadButtons);
  FIELD(_tweenShow);
  FIELD(_buttonType);
}

void PromoPopup::CountShowing() {
  // Read before the version is overwritten, or the old version's count would carry over. After an
  // update with 3 stored, `before` is 0 and 1 is written.
  const int before = WasShownInThisVersion() ? Preferences::GetInt(kTimesShownKey) : 0;
  Preferences::SetString(kVersionKey, Product::Version());
  Preferences::SetInt(kTimesShownKey, before + 1);
  Preferences::Save();
}

void PromoPopup::Init(SpritePtr picture, ButtonType type, int times_to_show, Action on_click) {
  _image->SetSprite(std::move(picture));
  buttonType = type;
  _buttonType.SetInstant(type);
  times_to_show_ = Some(times_to_show);
  if (!on_click) return;
  for (const Handle<UIButton>& button : _downloadButtons)
    button->onClick().Subscribe(AsDisposableTracker(*this), on_click);
}

// The version is checked first, since a count from another version says nothing. With a limit of
// 3, counts 1 and 2 allow another showing and 3 does not.
bool PromoPopup::ShouldShow() const {
  return times_to_show_ &&
         (!WasShownInThisVersion() || Preferences::GetInt(kTimesShownKey) < *times_to_show_);
}

bool PromoPopup::ShowIfNeededNonStatic(Gate gate) {
  if (!times_to_show_) Log::Error("Promo popup `PromoPopup` is trying to show before being initialized");
  if (!ShouldShow()) return false;
  if (!_image->GetSprite()) {
    Log::Error("Sprite was not set for `PromoPopup`! Skipping showing it.");
    return false;
  }

  // Counted before it shows, so the check after closing already includes this showing.
  CountShowing();
  ReportShowing(PictureName(_image->GetSprite()));
  const PopupPtr<bool> popup = ToPopup();
  PopupManager::Instance()->ShowPopupNewSystem(popup);
  popup->finalResultFuture().Subscribe([self = Handle(this), gate](bool accepted) {
    // This must come before the picture is dropped, because `OnAccepted` reads its name.
    if (accepted && self->buttonType != ButtonType::OK) self->OnAccepted(gate);
    // The popup is hidden by now; a picture that it will not show again holds a screenful of texture.
    if (!self->ShouldShow()) self->_image->SetSprite(nullptr);
  });
  return true;
}

void PromoPopup::OnAccepted(const Gate& gate) const {
  // The name is copied now: the sprite may be gone once the gate is solved.
  const auto click = [picture = PictureName(_image->GetSprite())] {
    Report("PromoPopup_Click", picture);
    Links::Open(Settings::Get<std::string>("links.promo_popup"));
  };
  gate ? gate(click) : KidLock::Instance()->Guard(click);
}

PopupPtr<bool> PromoPopup::ToPopup() {
  const Handle<PromoPopup> self = this;
  // Closing plays the tween back whatever the result; the wrapper then calls `HideInstantly`,
  // which switches the body off.
  return std::make_shared<PopupWrapper<bool>>(
      "PromoPopup", [self] { self->HideInstantly(); },
      [self](const ITracker& tracker, const std::function<void(bool)>& close) {
        return self->Show(tracker, close);
      },
      [self](const Option<bool>&) { return PlayToEnd(self->_tweenShow->manager(), false); }, false);
}

void PromoPopup::HideInstantly() const {
  if (_tweenShow) _tweenShow->manager().stopAndResetToStart();
  body_->SetActive(false);
}

IFuture<Unit> PromoPopup::Show(const ITracker& tracker, const std::function<void(bool)>& close) const {
  for (const Handle<UIButton>& button : {_closeButton, _background})
    button->Apply({[close] { close(false); }}, tracker);
  for (const Handle<UIButton>& button : _downloadButtons) button->Apply({[close] { close(true); }}, tracker);
  // The body must be switched on for the tween to be seen, as `HideInstantly` left it inactive.
  body_->SetActive(true);
  return PlayToEnd(_tweenShow->manager(), true);
}

SpritePtr ZelviPromoPopupSprite() {
  return Sprite::Load("Builder-Generated/ZelviPromoPopup");
}

}  // namespace services
