#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "library/functional/subject.h"
#include "providers/providers.h"

namespace providers {

/// What the mediation service says about one ad.
struct AdInfo {
  std::string auctionId, adUnit, ab, segmentName, adNetwork, instanceName, instanceId, precision,
      encryptedCPM;
  std::optional<double> revenue, lifetimeRevenue;
};

/// Why a load has failed.
struct AdError {
  int code = 0;
  std::string description;
};

/// One showing of an ad.
struct ImpressionData {
  std::string adNetwork, adUnit, instanceName;
  std::optional<double> revenue;

  std::string ToString() const;
};

/// A mediation service with one interstitial and one rewarded video. Its events come on later frames.
class ILevelPlaySdk {
 public:
  enum class AdUnit { REWARDED_VIDEO, INTERSTITIAL };

  /// A load ends in one of ready and load-failed. A reward may come up to a second after the close.
  struct AdEvents {
    Subject<AdInfo> onAdReadyEvent, onAdOpenedEvent, onAdRewardedEvent, onAdClosedEvent;
    Subject<AdError> onAdLoadFailedEvent;
  };

  virtual ~ILevelPlaySdk() = default;

  // These take effect for the following `init`.
  virtual void InitializeAdQuality(const std::string& app_key) = 0;
  virtual void validateIntegration() = 0;
  virtual void setManualLoadRewardedVideo(bool manual) = 0;
  virtual void setMetaData(const std::string& key, const std::string& value) = 0;
  virtual void setConsent(bool consent) = 0;

  virtual void init(const std::string& app_key, const std::vector<AdUnit>& units) = 0;
  virtual void onApplicationPause(bool paused) = 0;
  virtual void launchTestSuite() = 0;

  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  virtual void loadRewardedVideo() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;

  Subject<Unit> onSdkInitializationCompletedEvent;
  Subject<ImpressionData> onImpressionDataReadyEvent;
  AdEvents interstitial_events, rewarded_events;
};

/// The app's provider: one that shows the pictures of a folder, unless another is put here first.
std::shared_ptr<ILevelPlaySdk>& LevelPlaySdk();

}  // namespace providers
