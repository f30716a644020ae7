/*
 * Closes the wait overlay when a cross-promotion ad opens, listening only between activation and
 * deactivation.
 */
#include "services/covers/loader.h"

#include "services/ads/cross_promo/cross_promo_manager.h"

namespace services {

DEFINE_TYPE(Loader) {
  FIELD(m_Root);
}

void Loader::OnActivated() {
  ad_listener_ = CrossPromoInterstitial::onAdOpened().Add(this, [this] { Close(); });
}

void Loader::OnDeactivated() {
  CrossPromoInterstitial::onAdOpened().Remove(ad_listener_);
}

}  // namespace services
