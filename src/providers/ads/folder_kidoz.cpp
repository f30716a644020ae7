/*
 * Stands in for the network with two slots, each joining a folder ad to its group of events. The
 * public calls only start a coroutine or read the slot, and results come back through the events.
 * Loading and showing do not ask whether the start has succeeded; only isInitialised reports that.
 */
#include "providers/ads/folder_ad.h"
#include "providers/ads/kidoz_sdk.h"
#include "providers/chosen.h"

namespace providers {
namespace {

constexpr char kSettings[] = "ads.kidoz";

/// Shows the pictures of a folder.
class FolderKidoz final : public IKidozSdk {
 public:
  void init(const std::string& publisher_id, const std::string& security_token) override {
    Start(!publisher_id.empty() && !security_token.empty());
  }
  bool isInitialised() const override { return started_; }

  void loadInterstitialAd(bool isAutoShow) override { Load(&interstitial_, isAutoShow); }
  bool getIsInterstitialLoaded() const override { return interstitial_.ad.IsLoaded(); }
  void showInterstitial() override { Show(interstitial_); }

  void loadRewardedAd(bool isAutoShow) override { Load(&rewarded_, isAutoShow); }
  bool getIsRewardedLoaded() const override { return rewarded_.ad.IsLoaded(); }
  void showRewarded() override { Show(rewarded_); }

 private:
  struct Slot {
    AdEvents events;
    FolderAd ad{kSettings};
  };

  Task<> Start(bool has_account) {
    const bool reachable = co_await script_.Answer("init");
    started_ = reachable && has_account;
    if (started_) co_return initSuccess.Push("Started.");
    // If the account is incomplete and the network is out of reach as well, the message names the
    // account.
    initError.Push(has_account ? "The network cannot be reached."
                               : "The publisher id or the token is missing.");
  }

  Task<> Load(Slot* slot, bool show) {
    const FolderAd::Fill fill = co_await slot->ad.Load();
    if (fill == FolderAd::Fill::NoFill) co_return slot->events.onNoOffers.Push("There are no creatives.");
    if (fill == FolderAd::Fill::Failed)
      co_return slot->events.onLoadFail.Push("The creative cannot be read.");
    slot->events.ready.Push(slot->ad.Name());
    // The ready event goes out before an automatic showing begins, so listeners hear of the load
    // before the opening.
    if (show) Show(*slot);
  }

  void Show(Slot& slot) {
    // The name is fixed when the showing starts. A load that ends while the overlay is up changes
    // Name(), but the close and the reward still carry the name of the picture on screen.
    const auto raise = [name = slot.ad.Name()](const Subject<std::string>& event) {
      return std::function<void()>([event, name] { event.Push(name); });
    };
    // The slot's address tells which ad this is. An interstitial gets an empty reward callback,
    // which FolderAd takes as an ad that earns nothing.
    slot.ad.Show({raise(slot.events.open), raise(slot.events.close),
                  &slot == &rewarded_ ? raise(onRewardedDone) : nullptr});
  }

  AdScript script_{kSettings};
  bool started_ = false;
  // The event groups belong to the base class, which is constructed first, so they can initialise
  // the slots here.
  Slot interstitial_{interstitial}, rewarded_{rewarded};
};

}  // namespace

std::shared_ptr<IKidozSdk>& KidozSdk() {
  return Chosen<IKidozSdk, FolderKidoz>();
}

}  // namespace providers
