/*
 * Builds the services in one fixed order, most of them through `Add`, which makes the object from
 * its template, runs the optional preparation and then registers it. Some results are carried
 * forward: the gate goes to the page popups, the more-apps banner and the seal, and the pages go
 * to the privacy button and the intro popup. The start-up popups come last and depend on how the
 * app was launched and on whether the intro popup has been shown.
 */
#include "engine/platform/links.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promo/cross_promote_bundle_video.h"
#include "services/ads/interstitial_ads_provider.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/singular_manager.h"
#include "services/back/back_manager.h"
#include "services/back/back_window.h"
#include "services/back/reset_dialog.h"
#include "services/covers/fader.h"
#include "services/covers/loader.h"
#include "services/covers/splash_screen.h"
#include "services/gate/kid_lock.h"
#include "services/grown_ups/grown_ups.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/host/service_host.h"
#include "services/language/language_manager.h"
#include "services/links/link_notice.h"
#include "services/more_apps/more_apps.h"
#include "services/more_apps/more_apps_icon.h"
#include "services/popups/popup_manager.h"
#include "services/privacy/privo.h"
#include "services/privacy_notice/intro_privacy.h"
#include "services/promo/promo_banners.h"
#include "services/promo/promo_popup.h"
#include "services/remote_config/init_remote_config.h"
#include "services/review/rate_and_review.h"
#include "services/sound/service_sound_manager.h"
#include "services/states/state_manager.h"

namespace services {

// A service may use those above it in its `OnCreate`, and is drawn over them.
void Services::Boot() {
  const Handle<SceneObject> gui = m_GuiParent, system = m_SystemParent;
  const auto attribution = std::make_shared<SingularManager>();

  Add<GuiElementsManager>("GuiElementsManager", system);
  Add<LanguageManager>("LanguageManager", system);
  const Handle<IKidLock> gate = Add<KidLock>("KidLock", gui);
  const auto page_controller = Add<PagePopupController>("PagePopupController", gui);
  const auto pages = page_controller->Initialize(gate);
  // `Add` runs this function only if the template yielded a `PopupManager`, and before it
  // registers the service.
  Add<PopupManager>("PopupManager", gui, [this](PopupManager& popups) {
    popups.maybeCameraScreenSpaceParent = uiCameraSpaceParent;
  });
  Add<IntroPrivacyPolicyButton>("IntroPrivacyPolicyButton", gui)->Initialize(pages);
  Add<AnalyticsManager>("AnalyticsManager", system);
  Add<InitRemoteConfig>("RemoteConfig", system);
  Add<CrossPromoteBundleVideo>("CrossPromoteAdBundle", gui);
  AdsManager::Initialize(std::make_shared<InterstitialAdsProvider>(), attribution);
  Add<ServiceMoreAppsBanner>("MoreAppsBanner", gui,
                             [gate](ServiceMoreAppsBanner& banner) { banner.Initialize(gate); });
  if (!wasLaunchedFromGameSceneDirectly()) {
    Add<MoreAppsIcon>("MoreAppsIcon", gui);
    Add<MoreApps>("MoreApps", gui);
  }
  // `Add` looks up one template name only, so these two pair the override lookup with `AddObject`
  // themselves: "GrownUps_Override" is tried first, then "GrownUps".
  AddObject(GetObjectOrOverride<GrownUps>("GrownUps", gui));
  AddObject(GetObjectOrOverride<GrownUpsIcon>("GrownUpsIcon", gui));
  Add<PrivoSeal>("PrivoSeal", gui)->Init(gate);
  Add<RateAndReviewManager>("RateAndReview", system);
  Add<BackWindow>("BackPanel", gui);
  Add<BackManager>("BackManager", system);
  Add<Loader>("Loader", gui);
  Add<SplashScreen>("SplashScreen", gui);
  Add<StateManager>("State", system);
  Add<Fader>("Fader", system)->Init(_uiCamera);
  Add<ServiceSoundManager>("SoundManager", system);
  Add<ResetDialog>("ResetDialog", gui);

  if (!wasLaunchedFromGameSceneDirectly()) {
    if (IntroPrivacyPopup::wasShown()) {
      // With the intro already shown, the promo is made at once; otherwise it waits for the
      // callback given to the intro popup, so the two do not compete.
      ShowOtherPopups();
    } else {
      Add<IntroPrivacyPopup>("IntroPrivacyPopup", gui)->Initialize(pages).Show([self = Handle(this)] {
        self->ShowOtherPopups();
      });
    }
  }
  // The page controller was made early, because later services need its pages, and would otherwise
  // lie beneath the interface objects made since. Moving it last among its siblings puts the pages
  // on top.
  page_controller->Owner().SetAsLastSibling();
  Links::OnFailure(LinkNotice::Show);
}

// Runs either directly from `Boot` or as the intro popup's callback. The promo must be given its
// sprite and button type before it is asked to show itself.
void Services::ShowOtherPopups() {
  const Handle<PromoPopup> promo = Add<PromoPopup>("PromoPopup", m_GuiParent);
  promo->Init(ZelviPromoPopupSprite(), PromoPopup::ButtonType::Download, 1);
  promo->ShowIfNeededNonStatic();
}

}  // namespace services
