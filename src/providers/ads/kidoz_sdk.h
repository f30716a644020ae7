#pragma once

#include <memory>
#include <string>
#include "library/functional/subject.h"
#include "providers/providers.h"

namespace providers {

/// An ad network for children with one interstitial and one rewarded ad. Its events come on later frames,
/// each with a message.
class IKidozSdk {
 public:
  /// A load ends in one of the first three. A reward may come up to a second after the close.
  struct AdEvents {
    Subject<std::string> ready, onLoadFail, onNoOffers, open, close;
  };

  virtual ~IKidozSdk() = default;

  virtual void init(const std::string& publisher_id, const std::string& security_token) = 0;
  virtual bool isInitialised() const = 0;

  virtual void loadInterstitialAd(bool isAutoShow) = 0;
  virtual bool getIsInterstitialLoaded() const = 0;
  virtual void showInterstitial() = 0;

  virtual void loadRewardedAd(bool isAutoShow) = 0;
  virtual bool getIsRewardedLoaded() const = 0;
  virtual void showRewarded() = 0;

  Subject<std::string> initSuccess, initError, onRewardedDone;
  AdEvents interstitial, rewarded;
};

/// The app's provider: one that shows the pictures of a folder, unless another is put here first.
std::shared_ptr<IKidozSdk>& KidozSdk();

}  // namespace providers
