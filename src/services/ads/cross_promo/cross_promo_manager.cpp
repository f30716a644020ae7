/*
 * Plays the app's own ads through the shared panel, if there is one. Load and TryShow both have
 * the panel pick a creative, so the one shown can differ from the one loaded. TryShow reports the
 * start, opens the panel and checks once a frame until the panel calls back with an ending.
 */
#include "services/ads/cross_promo/cross_promo_manager.h"

#include "library/functional/log.h"
#include "library/functional/option.h"
#include "services/ads/cross_promo/cross_promote_bundle_video.h"

namespace services {
namespace {

struct Openings {
  Event<> event;
};

bool LoadIntoPanel() {
  const auto panel = CrossPromoteBundleVideo::Instance();
  return panel && panel->LoadAd();
}

}  // namespace

Event<>& CrossPromoInterstitial::onAdOpened() {
  return AppWide<Openings>().event;
}

Task<bool> CrossPromoInterstitial::Load() {
  co_return LoadIntoPanel();
}

bool CrossPromoInterstitial::IsAdLoaded() const {
  const auto panel = CrossPromoteBundleVideo::Instance();
  return panel && panel->IsAllLoaded();
}

Task<InterstitialAd::IResult> CrossPromoInterstitial::TryShow() {
  const auto keep_alive = shared_from_this();
  Log::Info("CrossPromoInterstitial: Watching ad.");
  if (!LoadIntoPanel()) {
    Report(AdEvent::ShowFailed);
    co_return InterstitialAd::Error("Unexpected error when trying to show.");
  }
  Report(AdEvent::Show);
  onAdOpened().Invoke();

  // Shared with both callbacks, which the panel stores beyond this call. They are registered
  // before InitAd, so they are in place once the panel is up.
  const auto ending = std::make_shared<Option<AdEvent>>();
  const auto panel = CrossPromoteBundleVideo::Instance();
  panel->SetFinishAction([ending] { *ending = Some(AdEvent::WatchSuccess); },
                         [ending] { *ending = Some(AdEvent::WatchFailed); });
  panel->InitAd();
  while (!*ending) co_await NextFrame();
  Report(**ending);
  co_return InterstitialAd::Shown();
}

}  // namespace services
