#pragma once

#include "engine/gui/button.h"
#include "services/gate/i_kid_lock.h"

namespace services {

/// What the two promo banners share.
namespace PromoBanners {

/// The testers' choice of banner for the next start: 1 is A, and 0 is none.
int StoredOverride();
/// Offers the first `count` banners in the developer console.
void OfferOverrides(int count);
/// Has a tap on `button` lead through `gate` to the address that `link` gives, if it gives one.
void LeadToStore(Button& button, Handle<IKidLock> gate, std::function<Option<std::string>()> link);

/// Activates the picture of the banner at `index`, and no other.
void ShowOnly(const auto& banners, int index) {
  for (int i = 0; i < std::ssize(banners); ++i) banners[i]._bannerTransform->SetActive(i == index);
}

}  // namespace PromoBanners

namespace MoreAppsBannerConsts {

inline constexpr int bannerIndex = 2;
std::string clickUrl();

}  // namespace MoreAppsBannerConsts

/// The menu's banner for one app of the studio, which is chosen when this app is built.
class ServiceMoreAppsBanner : public Component {
 public:
  DECLARE_TYPE(ServiceMoreAppsBanner, Component);

  static constexpr char BANNER_OVERRIDE_PREF_KEY[] = "banner_override_b";

  struct Banner {
    DECLARE_TYPE(Banner);

    Handle<SceneObject> _bannerTransform;
  };

  /// The banner once it has been set up.
  struct Init {
    const std::vector<Banner>& banners() const { return _backing->banners; }

    Handle<ServiceMoreAppsBanner> _backing;
  };

  Init Initialize(Handle<IKidLock> kid_lock);

 private:
  Handle<Button> button;
  std::vector<Banner> banners;
};

}  // namespace services
