/*
 * Picks one of seven banners for the menu and ties the banner button to the store page of its app.
 * A stored override wins over the remote letter, and an unusable letter means no banner. The
 * chosen index must match the order of the banners array, whose size Validate checks.
 */
#include "game/world/shell/more_apps_banner.h"

#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "services/analytics/analytics.h"
#include "services/gate/kid_lock.h"
#include "services/promo/promo_banners.h"
#include "services/remote_config/remote_config.h"

namespace game {
namespace {

using namespace services;

constexpr int kBannerCount = 7;
constexpr int kNoBanner = -1;
const RemoteConfigKey MOREAPPS_BANNER_KEY{"MoreAppsBanner"};

struct BannerMoonfield : MoreAppsBanner::IBannerType {
  DECLARE_TYPE(BannerMoonfield, IBannerType);
  const char* App() const override { return "moonfield"; }
};

struct BannerQuillbrook : MoreAppsBanner::IBannerType {
  DECLARE_TYPE(BannerQuillbrook, IBannerType);
  const char* App() const override { return "quillbrook"; }
};

struct BannerTidewater : MoreAppsBanner::IBannerType {
  DECLARE_TYPE(BannerTidewater, IBannerType);
  const char* App() const override { return "tidewater"; }
};

DEFINE_TYPE(BannerMoonfield) {}
DEFINE_TYPE(BannerQuillbrook) {}
DEFINE_TYPE(BannerTidewater) {}

// The stored key makes this a one-time event: later starts return at once, even if the remote
// letter has changed since. The stored letter takes no part in the choice of a banner.
void ReportFirstSight(const std::string& letter) {
  if (Preferences::HasKey(MOREAPPS_BANNER_KEY.key)) return;
  Analytics::instance().LogEvent("C_RC_MOREAPPS_BANNER_" + letter);
  Preferences::SetString(MOREAPPS_BANNER_KEY.key, letter);
}

// Overrides count from 1 and indices from 0, so a stored 3 gives index 2, as does the letter "C".
// An override returns before ReportFirstSight, so it logs nothing. The letter is reported before
// it is checked, so an unusable one is logged too. A lowercase "a" gives 32, which is out of range
// and becomes kNoBanner.
int ChooseBanner() {
  if (const int forced = PromoBanners::StoredOverride(); forced >= 1 && forced <= kBannerCount)
    return forced - 1;
  const std::string letter = RemoteConfig::instance().string_().GetUnreliable(MOREAPPS_BANNER_KEY);
  ReportFirstSight(letter);
  const int index = letter.size() == 1 ? letter[0] - 'A' : kNoBanner;
  return index >= 0 && index < kBannerCount ? index : kNoBanner;
}

}  // namespace

DEFINE_TYPE(MoreAppsBanner::IBannerType) {}

DEFINE_TYPE(MoreAppsBanner::Banner) {
  FIELD(_bannerTransform);
  FIELD(_bannerType);
}

DEFINE_TYPE(MoreAppsBanner) {
  FIELD(button);
  FIELD(banners);
}

// For the app "tidewater" and the store "play" the setting read is "links.tidewater.play".
std::string MoreAppsBanner::IBannerType::Link(const char* store) const {
  return Settings::Get<std::string>(fmt::format("links.{}.{}", App(), store));
}

CustomErrors MoreAppsBanner::Validate() const {
  if (banners.size() == kBannerCount) return {};
  return {std::make_shared<CustomError>(fmt::format(
      "Wrong size of banners array.\nCurrent size: {},\nrequired size: {}", banners.size(), kBannerCount))};
}

void MoreAppsBanner::OnStart() {
  PromoBanners::OfferOverrides(kBannerCount);
  const int index = ChooseBanner();
  PromoBanners::ShowOnly(banners, index);
  if (index == kNoBanner) return;
  // The callback holds its own shared pointer to the type, so it does not depend on the array
  // later. at() throws if the array is shorter than the index needs.
  PromoBanners::LeadToStore(*button, KidLock::Instance(),
                            [type = banners.at(index)._bannerType]() -> Option<std::string> {
                              if (type) return Some(type->gPlayLink());
                              Log::Error("The chosen banner has no _bannerType, and so no link.");
                              return None;
                            });
}

}  // namespace game
