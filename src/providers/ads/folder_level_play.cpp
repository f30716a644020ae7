/*
 * Answers the mediation interface from one folder of pictures. Each of the two slots ties a folder
 * ad to a format name and a group of events; loads and showings run as coroutines and report
 * through these events. The options set before the start are merely kept for the listing of the
 * test suite and change nothing about the ads. Loading does not depend on a finished start.
 */
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/traits.h"
#include "providers/ads/folder_ad.h"
#include "providers/ads/level_play_sdk.h"
#include "providers/chosen.h"

namespace providers {
namespace {

constexpr char kSettings[] = "ads.level_play";
constexpr char kSource[] = "folder";

/// Mediates between nobody: it shows the pictures of a folder, which earn nothing.
class FolderLevelPlay final : public ILevelPlaySdk {
 public:
  void InitializeAdQuality(const std::string&) override {}
  void validateIntegration() override {
    // Both slots read the same settings, so looking through the folder of one covers the other.
    if (interstitial_.ad.Creatives().empty())
      LogInfo(fmt::format("{}.creatives has no pictures: no ad will load.", kSettings));
  }
  void setManualLoadRewardedVideo(bool manual) override { options_["manual_load"] = TextOf(manual); }
  void setMetaData(const std::string& key, const std::string& value) override { options_[key] = value; }
  void setConsent(bool consent) override { options_["consent"] = TextOf(consent); }

  // The list of units is ignored, because both slots exist from construction on.
  void init(const std::string& app_key, const std::vector<AdUnit>&) override { Start(!app_key.empty()); }
  void onApplicationPause(bool) override {}
  void launchTestSuite() override {
    for (const auto& [key, value] : options_) LogInfo(fmt::format("{}: {} = {}", kSettings, key, value));
    for (const auto& file : interstitial_.ad.Creatives())
      LogInfo(fmt::format("{}: creative {}", kSettings, file.string()));
  }

  void loadInterstitial() override { Load(&interstitial_); }
  bool isInterstitialReady() const override { return interstitial_.ad.IsLoaded(); }
  void showInterstitial() override { Show(interstitial_); }

  void loadRewardedVideo() override { Load(&rewarded_); }
  bool isRewardedVideoAvailable() const override { return rewarded_.ad.IsLoaded(); }
  void showRewardedVideo() override { Show(rewarded_); }

 private:
  struct Slot {
    const char* format;
    AdEvents events;
    FolderAd ad{kSettings};

    // Fields not named here stay empty, revenue among them. The instance name is that of the
    // latest loaded creative, so the result depends on when this is called.
    AdInfo Info() const { return {.adUnit = format, .adNetwork = kSource, .instanceName = ad.Name()}; }
  };

  Task<> Start(bool has_key) {
    const bool reachable = co_await script_.Answer("init");
    // The interface has no event for a failed start. A missing key leaves this warning, whether or
    // not the network can be reached; with a key but no network, no event comes.
    if (!has_key) LogWarning("The ads document gives LevelPlay no app key.");
    if (reachable && has_key) onSdkInitializationCompletedEvent.Push();
  }

  static Task<> Load(Slot* slot) {
    const FolderAd::Fill fill = co_await slot->ad.Load();
    if (fill == FolderAd::Fill::Ready) {
      // Info() is read after the load has ended, so that it names the new creative and not the one
      // before.
      slot->events.onAdReadyEvent.Push(slot->Info());
    } else {
      // The code is the position in Fill: a folder without pictures gives 1 with the name of
      // NoFill, an unreachable network or a damaged picture gives 2 with that of Failed.
      slot->events.onAdLoadFailedEvent.Push({static_cast<int>(fill), EnumName(fill)});
    }
  }

  void Show(Slot& slot) {
    // Taken once for the whole showing, so that all its events name the same creative even if
    // another load ends in between.
    const AdInfo info = slot.Info();
    FolderAd::Audience audience;
    audience.opened = [this, &slot, info] {
      slot.events.onAdOpenedEvent.Push(info);
      // The impression is reported at the opening, however soon the ad is closed, and with no
      // revenue.
      onImpressionDataReadyEvent.Push({info.adNetwork, info.adUnit, info.instanceName, std::nullopt});
    };
    audience.closed = [&slot, info] { slot.events.onAdClosedEvent.Push(info); };
    // For the interstitial this callback stays empty, and FolderAd then skips the reward.
    if (&slot == &rewarded_) audience.rewarded = [&slot, info] { slot.events.onAdRewardedEvent.Push(info); };
    slot.ad.Show(std::move(audience));
  }

  AdScript script_{kSettings};
  OrderedMap<std::string, std::string> options_;
  Slot interstitial_{"interstitial", interstitial_events}, rewarded_{"rewarded_video", rewarded_events};
};

}  // namespace

std::string ImpressionData::ToString() const {
  return fmt::format("[adNetwork={}, adUnit={}, instanceName={}, revenue={}]", adNetwork, adUnit,
                     instanceName, TextOf(revenue));
}

std::shared_ptr<ILevelPlaySdk>& LevelPlaySdk() {
  return Chosen<ILevelPlaySdk, FolderLevelPlay>();
}

}  // namespace providers
