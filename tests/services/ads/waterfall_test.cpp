/*
 * Drives the ad waterfall with scripted units, then checks the parsing of the ads document. A test
 * builds a few instances, lets UpdateState start their loads, answers through the units' task
 * sources and reads the resulting states. Time passes only through Advance, so timeouts, penalties
 * and the fallback window are probed just before and just after they end. The later tests cover
 * the interstitial that stands in for a rewarded ad, and the errors that a faulty document gives.
 */
#include "services/ads/waterfall.h"
#include "tests/support/scene_test.h"

namespace tests {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using enum AdInstanceState;

/// A network with one unit, whose answers the test gives.
struct ScriptedAd : IInterstitialAd, IAdNetwork, std::enable_shared_from_this<ScriptedAd> {
  Task<bool> Load() override {
    if (throws) throw std::runtime_error("broken");
    // Each load gets a new source, so a test must answer after the load has begun. An answer given
    // earlier would go to a source that is replaced here. TryShow works the same way.
    return (load = {}).GetTask();
  }
  bool IsAdLoaded() const override { return loaded; }
  Task<InterstitialAd::IResult> TryShow() override { return (show = {}).GetTask(); }
  std::string DebugStr() const override { return "Scripted"; }
  std::string adUnitId() const override { return "id"; }
  AdSettings settings() const override { return {}; }

  AdNetworkType GetAdNetworkType() const override { return AdNetworkType::Kidoz; }
  bool IsInitialized() const override { return started; }
  std::shared_ptr<IRewardedAd> CreateRewardedAdUnit(const std::string&) override { return nullptr; }
  std::shared_ptr<IInterstitialAd> CreateInterstitialAdUnit(const std::string&) override {
    // The network is its own ad unit, so it must be owned by a shared_ptr, or shared_from_this
    // throws.
    return shared_from_this();
  }

  void Fill() {
    // Set before the completion, so that whatever runs on the answer already finds the ad loaded.
    loaded = true;
    load.Complete(true);
  }

  bool started = true, loaded = false, throws = false;
  TaskSource<bool> load;
  TaskSource<InterstitialAd::IResult> show;
};

class WaterfallTest : public SceneTest {
 protected:
  // Builds instances named u0, u1 and so on, which is also the order in which they are shown. The
  // fixture keeps its own references to units and instances, so tests can inspect them without the
  // waterfall.
  void Build(int count, Config::WaterfallSettings settings = {}) {
    for (int i = 0; i < count; ++i) {
      units.push_back(std::make_shared<ScriptedAd>());
      ads.push_back(AdInstanceFn::CreateInterstitial(units.back(), fmt::format("u{}", i), settings));
    }
    waterfall = std::make_shared<InterstitialWaterfall>(ads, settings, 5, Time::Unscaled,
                                                        WaterfallFn::HandleInterstitialResult);
  }
  void FillAll() {
    // The update starts the loads that the units then answer.
    waterfall->UpdateState();
    for (const auto& unit : units) unit->Fill();
  }
  // Runs one update and returns the states that it leaves, in waterfall order.
  std::vector<AdInstanceState> Pass() {
    waterfall->UpdateState();
    std::vector<AdInstanceState> states;
    for (const auto& ad : ads) states.push_back(ad->state());
    return states;
  }

  std::vector<std::shared_ptr<ScriptedAd>> units;
  InterstitialWaterfall::Instances ads;
  std::shared_ptr<InterstitialWaterfall> waterfall;
};

TEST_F(WaterfallTest, TheLimitAndTheDelayHoldOnlyWhileSomethingLoads) {
  Build(5, {.maxConcurrentLoadRequests = 3});
  // The last three networks are not ready. Their instances stay Initial, and no ad unit is created
  // for them yet.
  for (const int late : {2, 3, 4}) units[late]->started = false;
  EXPECT_THAT(Pass(), ElementsAre(Loading, Loading, Initial, Initial, Initial));
  EXPECT_FALSE(ads[2]->debugAdUnit());

  for (const int late : {2, 3, 4}) units[late]->started = true;
  // Two loads are under way, so the next one has to wait although the limit is 3. It starts
  // between 7.9 and 8.1 s, and after that the limit holds back the other two, however long the
  // wait.
  Advance(7.9f);
  EXPECT_THAT(Pass(), ElementsAre(Loading, Loading, Initial, Initial, Initial));
  Advance(0.2f);
  EXPECT_THAT(Pass(), ElementsAre(Loading, Loading, Loading, Initial, Initial));
  Advance(9);
  EXPECT_THAT(Pass(), ElementsAre(Loading, Loading, Loading, Initial, Initial));
}

TEST_F(WaterfallTest, ARefusedAFaultyAndASilentLoadAllRestAndTryAgain) {
  Build(3, {.loadRequestTimeout = 4});
  units[1]->throws = true;
  Pass();
  // A plain refusal is penalized without an error. Only the exception of u1 is logged.
  units[0]->load.Complete(false);
  Advance(3.9f);
  EXPECT_THAT(Pass(), ElementsAre(Penalized, Penalized, Loading));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("[Kidoz:Interstitial, adUnitName=u1]: Ad loading failed: broken")));
  units[1]->throws = false;
  // At 10.1 s the first two have served their penalty, which began at 0. The third timed out at 4
  // s, so its penalty is still running.
  Advance(6.2f);
  EXPECT_THAT(Pass(), ElementsAre(Loading, Loading, Penalized));

  // The answer comes after the timeout. The ad is taken as Loaded all the same, but the odd order
  // is logged now and again when the penalty runs out.
  units[2]->Fill();
  EXPECT_EQ(Pass()[2], Loaded);
  Advance(4);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of place. Current state Penalized."),
                                            HasSubstr("state was Loaded after penalty")));
  // A loaded ad whose unit no longer has one goes back to the start at the next update.
  units[2]->loaded = false;
  EXPECT_EQ(Pass()[2], Initial);
}

TEST_F(WaterfallTest, TheReadyAdsAreTheOnesThatAreReadyWhenTheyAreRead) {
  Build(3);
  waterfall->UpdateState();
  // This is a live view and not a snapshot. It is empty now, shows two ads once two units are
  // filled, and goes on working after the fixture lets go of the waterfall.
  const AvailableAds available = waterfall->GetAllAvailableAds();
  EXPECT_THAT(available, ElementsAre());
  units[2]->Fill();
  units[0]->Fill();
  EXPECT_THAT(available, ElementsAre(AdNetworkType::Kidoz, AdNetworkType::Kidoz));
  EXPECT_TRUE(waterfall->adAvailable());
  waterfall.reset();
  EXPECT_THAT(available, ElementsAre(AdNetworkType::Kidoz, AdNetworkType::Kidoz));
}

TEST_F(WaterfallTest, AFailedShowFallsBackOnlyWithinTheWindow) {
  Build(3);
  FillAll();
  const auto late = waterfall->ShowAdForResult();
  // The first failure comes after 2 s, soon enough to show u1 under the same task. The second
  // comes at 3.1 s, which is too late, so its error becomes the result although u2 is ready.
  Advance(2);
  units[0]->show.Complete(InterstitialAd::Error("first"));
  Advance(1.1f);
  units[1]->show.Complete(InterstitialAd::Error("second"));
  EXPECT_EQ(TextOf(late.Result()), "(Some([Error:second]), u1)");
  // Ads whose show failed leave the list even though their units still report loaded.
  EXPECT_THAT(waterfall->GetAllAvailableAds(), ElementsAre(AdNetworkType::Kidoz));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("first"), HasSubstr("second"), HasSubstr("Could not fall back")));

  const auto soon = waterfall->ShowAdForResult();
  units[2]->show.Complete(InterstitialAd::Error("third"));
  // The failure is in time, but no ad is left to try. The result is then empty and does not carry
  // the error.
  EXPECT_FALSE(soon.Result().first);
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(WaterfallTest, AShowThatStaysSilentCountsAsShownEvenIfItsWaterfallHasGone) {
  Build(1);
  FillAll();
  const auto show = waterfall->ShowAdForResult();
  // From here the pending show has to keep alive what it needs. It counts as shown between 29.9
  // and 30.1 s.
  waterfall = nullptr;
  ads.clear();
  Advance(29.9f);
  EXPECT_FALSE(show.IsDone());
  Advance(0.2f);
  EXPECT_EQ(TextOf(show.Result()), "(Some([Shown]), u0)");
}

TEST_F(WaterfallTest, AnInterstitialInPlaceOfARewardedAdRewardsWhenShown) {
  const auto unit = std::make_shared<ScriptedAd>();
  const auto wrapped = AdExtensions::AsRewardedAd(unit);
  const auto shown = wrapped->TryShow();
  unit->show.Complete(InterstitialAd::Shown());
  EXPECT_EQ(shown.Result().ToString(), "[Shown:userRewarded=True]");
  // A second show has its own source and result. An error passes through with its text and without
  // a reward.
  const auto failed = wrapped->TryShow();
  unit->show.Complete(InterstitialAd::Error("t"));
  EXPECT_EQ(failed.Result().ToString(), "[Error:t]");
}

using AdsDocumentTest = SceneTest;

// Enums appear both by name and by number. The secrets share the text "hush", so one search of the
// log finds a leak of either.
constexpr std::string_view kDocument =
    R"({"kidoz": {"securityToken": "hush1"}, "levelPlay": {"appKey": "hush2"},
    "waterfallSettings": {"penaltyDuration": 2}, "pushAds": [],
    "pullRewardedAds": [{"adNetwork": "GamePix", "adType": 1, "adUnitId": "a"}, {"adNetwork": 7, "adType": "Interstitial", "adUnitId": "b"}]})";

TEST_F(AdsDocumentTest, NamesAndNumbersAreReadAndMissingSettingsKeepTheirDefaults) {
  const Config config = *Config::Parse(std::string(kDocument));
  EXPECT_EQ(config.pullRewardedAds[0].adNetwork, AdNetworkType::GamePix);
  EXPECT_EQ(config.pullRewardedAds[0].adType, AdType::Rewarded);
  EXPECT_EQ(static_cast<int>(config.pullRewardedAds[1].adNetwork), 7);
  EXPECT_EQ(config.waterfallSettings.penaltyDuration, 2);
  EXPECT_EQ(config.waterfallSettings.loadRequestTimeout, 60);
  EXPECT_EQ(config.levelPlay.appKey, "hush2");
}

TEST_F(AdsDocumentTest, AFaultIsOneErrorWithoutTheSecrets) {
  // Each pair replaces the first match in a fresh copy of the document, so every case has a single
  // fault. The first text must occur in kDocument, since replace throws when find gives npos.
  const std::pair<std::string, std::string> edits[]{
      {R"("pushAds": [],)", ""},
      {R"("pushAds": [])", R"("pushAds": null)"},
      {R"("pushAds": [])", R"("pushAds": [null])"},
      {R"("pushAds": [])", R"("pushAds": [], "extra": 1)"},
      {"penaltyDuration", "penalty"},
      {": 2}", R"(: "long"})"},
      {R"("adUnitId": "a")", R"("adUnitId": null)"},
      {R"("adUnitId": "a")", R"("adUnitId": "a", "price": 1)"},
      {"GamePix", "Nobody"},
      {R"("hush2")", R"(["hush2"])"},
      {R"(hush2"})", "hush2\n"},
  };
  for (const auto& [from, to] : edits) {
    std::string text(kDocument);
    EXPECT_FALSE(Config::Parse(text.replace(text.find(from), from.size(), to))) << to;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Exception while parsing config"), Not(HasSubstr("hush")))))
        << to;
  }
  // Every section is present here, and the document is still refused, with a message of its own.
  EXPECT_FALSE(Config::Parse(
      R"({"kidoz": {}, "levelPlay": {}, "waterfallSettings": {}, "pushAds": [], "pullRewardedAds": []})"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("can not be empty")));
}

}  // namespace

}  // namespace tests
