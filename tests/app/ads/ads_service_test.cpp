/*
 * Tests the ad service through the running app. A test puts remote values and settings overrides
 * in place, starts the app, moves its time forward, and then checks results, log lines and the
 * records written for analytics, attribution and crashes. The fixture's helpers build the ad
 * documents and play through a ride or a promo unit.
 */
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/platform/locale.h"
#include "providers/ads/level_play_sdk.h"
#include "providers/telemetry/record_file.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promo/cross_promo_manager.h"
#include "services/ads/cross_promo/cross_promote_bundle_video.h"
#include "services/ads/interstitial_ads_provider.h"
#include "services/analytics/ads_binding.h"
#include "services/analytics/analytics_manager.h"
#include "services/covers/loader.h"
#include "tests/app/ads/ads_test.h"

namespace tests {
namespace {

class AdsServiceTest : public AdsTest {
 protected:
  // Looked up on each call, because the manager is replaced when the remote document arrives; a
  // kept reference would stay with the earlier one.
  static IAdsManager& Ads() { return *AdsManager::Instance().value(); }

  // Doubled braces are fmt's escape for single ones. The result reads {"adNetwork": "Kidoz",
  // "adType": "Rewarded", "adUnitId": "r"}.
  static std::string UnitOf(std::string_view network, std::string_view type, std::string_view id) {
    return fmt::format(R"({{"adNetwork": "{}", "adType": "{}", "adUnitId": "{}"}})", network, type, id);
  }
  // Both arguments are pasted between the brackets of a list, so several units are joined with
  // commas and an empty string gives an empty list. The value "hush" stands in the secret fields,
  // so that tests can search the output for it.
  static void SetUnits(const std::string& rewarded, const std::string& interstitial = "") {
    SetRemote(
        "AdsPriority",
        fmt::format(
            R"({{"kidoz": {{"publisherId": "p", "securityToken": "hush"}}, "levelPlay": {{"appKey": "hush"}},
        "waterfallSettings": {{}}, "pullRewardedAds": [{}], "pushAds": [{}]}})",
            rewarded, interstitial));
  }
  // The script is passed without its outer braces: "reward_delay: 0.5" becomes script:
  // {reward_delay: 0.5}. The creatives folder is the one that holds promo_server/version.
  static void GiveCreatives(std::string_view network, std::string_view script = "") {
    Settings::Override(fmt::format("ads: {{{}: {{creatives: '{}', script: {{{}}}}}}}", network,
                                   Resources::Locate("promo_server/version")->parent_path().string(),
                                   script));
  }

  /// What the pacing says to one more ride. An ad that it allows is shown and closed.
  static std::string Ride() {
    // A provider of another type makes this cast throw, which fails the test at once.
    auto& pacing = dynamic_cast<InterstitialAdsProvider&>(*Ads().interstitialAdsProvider());
    pacing.RegisterLevelChange();
    const IInterstitialResult result = pacing.TryGetInterstitial();
    if (const auto ad = result.AsCanShow()) {
      ad->Show();
      CrossPromoteBundleVideo::Instance()->OnButtonCloseAd();
      Step();
    }
    return result.ToString();
  }

  // The unit lives in app-wide storage, so that the separate calls to Load and TryShow within a
  // test reach the same object.
  static CrossPromoInterstitial& OwnUnit() {
    struct Kept {
      std::shared_ptr<CrossPromoInterstitial> unit = std::make_shared<CrossPromoInterstitial>(
          "x", AdEventsReporter(std::make_shared<AttributionReporterNoOp>()));
    };
    return *AppWide<Kept>().unit;
  }
};

TEST_F(AdsServiceTest, TheRemoteDocumentTakesOverWhatTheBuiltInOneHasLoaded) {
  Start(0);
  // Remembers the manager that works from the built-in document, to show below that another has
  // taken its place.
  const auto first = AdsManager::Instance().value();
  EXPECT_TRUE(first->IsInitializedAndEnabled());
  Advance(1.1f);
  EXPECT_NE(&Ads(), first.get());
  EXPECT_THAT(Ads().GetAllAvailableAdsFor(AdType::Interstitial), ElementsAre(AdNetworkType::CrossPromo));
  // Counted after both managers have existed, so a second initialization with this text would fail
  // the test.
  EXPECT_EQ(Logged("Initializing ad networks: CrossPromo"), 1);
  EXPECT_THAT(Records("analytics"), HasSubstr("ADS_Remote_Fetched_After_Timeout"));

  Engine::SetFocused(false);
  EXPECT_EQ(Logged("game focus state =[False]."), 1);
}

TEST_F(AdsServiceTest, TheRemoteSwitchHoldsWhateverTheDocumentAndTheLanguage) {
  // The first answer follows the language: on for English, off for Portuguese. After the remote
  // values arrive, a false switch turns ads off whatever the document. With the switch on, a sound
  // document turns them on even for Portuguese, while a broken one leaves the first answer
  // standing.
  const struct {
    DeviceLanguage language;
    bool sound_document, allowed, on_at_first, on_at_last;
  } cases[]{{DeviceLanguage::English, true, false, true, false},
            {DeviceLanguage::English, false, false, true, false},
            {DeviceLanguage::English, false, true, true, true},
            {DeviceLanguage::Portuguese, true, true, false, true},
            {DeviceLanguage::Portuguese, false, true, false, false}};
  for (const auto& c : cases) {
    // Each case starts the app anew, so nothing that the previous case loaded may remain.
    ResetAppWide();
    Locale::SetLanguage(c.language);
    SetRemote("AdsPriority", c.sound_document ? LoadTextResource("ads") : "{");
    SetRemote("CanWatchAds", c.allowed ? "true" : "false");
    Start(0);
    EXPECT_EQ(Ads().IsInitializedAndEnabled(), c.on_at_first);
    Advance(1.1f);
    EXPECT_EQ(Ads().IsInitializedAndEnabled(), c.on_at_last);
    EXPECT_EQ(AdsBinding::isInitializedAndEnabledRx().value(), c.on_at_last);
    // Taking the errors also empties the list, so the two from a broken document do not count
    // towards the next case.
    EXPECT_EQ(log.TakeErrors().size(), c.sound_document ? 0 : 2);
  }
}

TEST_F(AdsServiceTest, UnitsThatCannotBeMadeAreLeftOutAndTheRestLoad) {
  // Each list ends in one unit that can be made, b and e, behind units with a bad type, network or
  // place. Both availability checks below therefore rest on those two.
  SetUnits(UnitOf("CrossPromo", "5", "odd") + "," + UnitOf("SuperAwesome", "Rewarded", "a") + "," +
               UnitOf("CrossPromo", "Interstitial", "b"),
           UnitOf("7", "Interstitial", "c") + "," + UnitOf("CrossPromo", "Rewarded", "d") + "," +
               UnitOf("CrossPromo", "Interstitial", "e"));
  Start();
  // ElementsAre fixes the order as well: the complaints about the values 7 and odd come before
  // those about networks that were not found.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("does not support AdNetworkType [7]"), HasSubstr("Ignoring ad unit odd"),
                          HasSubstr("find ad network: SuperAwesome"), HasSubstr("find ad network: 7"),
                          HasSubstr("[Orvanta.Services.Ads.CrossPromoManager, d]")));
  EXPECT_TRUE(Ads().IsRewardedAvailable());
  EXPECT_TRUE(Ads().IsInterstitialAvailable());
}

TEST_F(AdsServiceTest, ThePacingCountsRidesThenTheGapThenThePeriod) {
  SetRemote("IAds_LevelsChangedBeforeShow", "2");
  SetRemote("IAds_SecondsBetweenAds", "10");
  SetRemote("IAds_PeriodInterstitialCount", "2");
  SetRemote("IAds_PeriodInterstitialDurationMinutes", "1");
  Start();
  // Each pair is the wait in seconds before a ride and the expected answer. The second ride
  // reaches the two level changes and shows an ad. At 9.9 seconds the gap of 10 is not over, at
  // 10.1 it is. At about 50 seconds two ads lie within the minute, and at about 60 the first has
  // dropped out of it.
  const std::pair<double, const char*> rides[]{{0, "NotEnoughLevelsChanged"},   {0, "CanShow"},
                                               {9.9, "AdShownInPastSeconds"},   {0.2, "CanShow"},
                                               {40, "TooManyAdsShownInPeriod"}, {10, "CanShow"}};
  for (const auto& [wait, answer] : rides) {
    Engine::Step(wait);
    EXPECT_THAT(Ride(), HasSubstr(answer)) << wait;
  }
}

TEST_F(AdsServiceTest, AnEndlessPeriodDoesNotLiftTheCap) {
  SetRemote("IAds_LevelsChangedBeforeShow", "0");
  SetRemote("IAds_SecondsBetweenAds", "0");
  SetRemote("IAds_PeriodInterstitialCount", "1");
  // The greatest signed 64-bit value, which would overflow if it were multiplied into a smaller
  // unit of time. The first ad must still count against the cap of one.
  SetRemote("IAds_PeriodInterstitialDurationMinutes", "9223372036854775807");
  Start();
  EXPECT_THAT(Ride(), HasSubstr("CanShow"));
  EXPECT_THAT(Ride(), HasSubstr("TooManyAdsShownInPeriod"));
}

TEST_F(AdsServiceTest, ARewardCountsUpToASecondAfterTheClose) {
  using enum RewardedAdShowResult;
  // After 5.1 seconds of watching, a reward delayed by 0.5 seconds still counts, but one delayed
  // by 1.5 does not. Closing after 1 second earns nothing, even with no delay set.
  const struct {
    const char *network, *settings, *script;
    float watched;
    RewardedAdShowResult result;
    const char* event;
  } cases[]{{"LevelPlay", "level_play", "reward_delay: 0.5", 5.1f, ShownWatched, "ADS_WS_LP_r"},
            {"LevelPlay", "level_play", "", 1, ShownCancelled, "ADS_WC_LP_r"},
            {"Kidoz", "kidoz", "", 5.1f, ShownWatched, "ADS_WS_KI_r"},
            {"Kidoz", "kidoz", "reward_delay: 1.5", 5.1f, ShownCancelled, "ADS_WC_KI_r"}};
  for (const auto& c : cases) {
    ResetAppWide();
    SetUnits(UnitOf(c.network, "Rewarded", "r"));
    GiveCreatives(c.settings, c.script);
    Start();
    const auto show = Ads().ShowRewarded();
    Advance(c.watched);
    Click("NetworkAd/Close");
    // Longer than the longest delay of 1.5 seconds, so the late reward has had its chance to
    // change the result.
    Advance(2);
    EXPECT_EQ(show.Result(), c.result) << c.event;
    EXPECT_THAT(Records("analytics"), HasSubstr(c.event));
  }
}

TEST_F(AdsServiceTest, LevelPlayIsSetUpForChildrenAndEveryUnitReportsTheOneAd) {
  SetUnits(UnitOf("CrossPromo", "Rewarded", "r"),
           UnitOf("LevelPlay", "Interstitial", "a") + "," + UnitOf("LevelPlay", "Interstitial", "b"));
  GiveCreatives("level_play");
  Start();
  EXPECT_EQ(Ads().ShowInterstitial().Result(), InterstitialAdShowResult::Shown);
  Step(2);
  // There was a single show, yet both interstitial units must report it.
  EXPECT_THAT(Records("analytics"),
              AllOf(HasSubstr("ADS_S_LP_a"), HasSubstr("ADS_S_LP_b"), HasSubstr("ad_impression")));
  EXPECT_THAT(Records("attribution"),
              AllOf(HasSubstr(R"("limit_data_sharing":true)"), HasSubstr(R"("currency":"USD","revenue":0)")));

  OpenConsole();
  Click("IronSource TestSuite");
  EXPECT_EQ(Logged("is_child_directed = true") + Logged("consent = False"), 2);
  // After the show, unit a has no ad ready, while the rewarded unit r, which was not shown, is
  // still loaded.
  Click("[LevelPlay Interstitial:a]/Grid/Is ready?");
  EXPECT_EQ(ConsoleMessage(), "a is Not ready");
  Click("[CrossPromo Rewarded:r]/Grid/Get current state.");
  EXPECT_EQ(ConsoleMessage(), "r state is Loaded.");
}

TEST_F(AdsServiceTest, KidozIsStartedAgainUntilItAnswersAndHasNoFillWithoutCreatives) {
  SetUnits(UnitOf("Kidoz", "Rewarded", "r"));
  // The entries of init answer successive starts: the first fails and the second succeeds. No
  // creatives are given, so even a started network has no ad to offer.
  Settings::Override("ads: {kidoz: {script: {init: [Fail, Succeed], delay: 0.5}}}");
  Start(16);
  // After 16 seconds only the failure has been reported; the answer to the second start falls
  // within the 3.5 seconds that follow.
  EXPECT_EQ(Logged("OnKidozInitError"), 1);
  EXPECT_EQ(Logged("OnKidozInitSuccess"), 0);
  Advance(3.5f);
  EXPECT_THAT(Records("analytics"), HasSubstr("ADS_RF_KI_r"));
  EXPECT_EQ(Ads().ShowRewarded().Result(), RewardedAdShowResult::NoAd);
}

TEST_F(AdsServiceTest, TheConsoleShowsAFaultyDocumentWithoutItsSecrets) {
  // The document remains valid JSON, but its rewarded list holds a null where a unit belongs.
  SetUnits("null");
  Start();
  OpenConsole();
  Click("Validate ads RemoteConfig");
  // The message must still name the key appKey, while its value may appear neither here nor in the
  // crash records.
  EXPECT_THAT(ConsoleMessage(),
              AllOf(HasSubstr("Fix remote configuration!"), HasSubstr("appKey"), Not(HasSubstr("hush"))));
  EXPECT_THAT(Records("crash_reports"),
              AllOf(HasSubstr("OV: Exception while parsing"), Not(HasSubstr("hush"))));
  EXPECT_EQ(log.TakeErrors().size(), 3);
}

TEST_F(AdsServiceTest, ThePanelEndsEveryShowAndLeadsToTheAppOnScreen) {
  Start();
  CrossPromoteBundleVideo& panel = *CrossPromoteBundleVideo::Instance();
  Loader::Instance()->Open();
  // Two shows are open on the one panel at the same time, and both must get a result when it
  // closes.
  const auto first = OwnUnit().TryShow(), second = OwnUnit().TryShow();
  // The loader was opened just before, so its missing root shows that the ad has cleared it away.
  EXPECT_FALSE(Find("Loader/Root"));
  std::string app = TextAt("Bar/AppName").GetText();
  // Lowers the first letter, as the store link has it: "Moonfield" becomes "moonfield". This
  // counts on a name that begins with an ASCII capital.
  app[0] += 'a' - 'A';
  // The name was read once, before the first tap, so all six links must lead to that same app.
  for (int tap = 0; tap < 6; ++tap) {
    OwnUnit().Load();
    panel.OnButtonOpenStore();
    SolveGate();
  }
  EXPECT_EQ(links, std::vector(6, "https://store.example/android/" + app));
  EXPECT_TRUE(first.Result().shown() && second.Result().shown());

  const auto broken = OwnUnit().TryShow();
  panel.OnVideoError();
  Step();
  // A video that fails still counts as shown to the caller; the failure appears only in the
  // analytics event.
  EXPECT_TRUE(broken.Result().shown());
  EXPECT_THAT(Records("analytics"), HasSubstr("ADS_WF_CP_x"));

  // With the panel gone, a load has to answer false and a show has to give an error.
  DestroyImmediate(panel.Owner());
  EXPECT_FALSE(OwnUnit().Load().Result());
  EXPECT_TRUE(OwnUnit().TryShow().Result().error());
}

TEST_F(AdsServiceTest, WeightsOnlyRaiseAShareAndWithinBounds) {
  // Three apps have one entry each, as "{}" shows. Weight 3 gives Moonfield three entries, -1
  // leaves Tidewater at one, and the unknown name adds nothing: 3 + 1 + 1 = 5. The huge weight is
  // held at 10000, and with the other two apps that makes 10002.
  const std::pair<const char*, size_t> cases[]{
      {R"({"Weights": [{"Name": "Moonfield", "Weight": 3}, {"Name": "Tidewater", "Weight": -1}, {"Name": "No", "Weight": 9}]})",
       5},
      {R"({"Weights": [{"Name": "Moonfield", "Weight": 2147483647}]})", 10'002},
      {"{}", 3},
      {"garbage", 3}};
  for (const auto& [weights, count] : cases) {
    // A new provider for each case, so that weights from the previous one cannot carry over.
    const auto provider =
        Make("CrossPromoteAddDataProvider: {}")->GetComponent<CrossPromoteAddDataProvider>();
    provider->UpdateAdsWeight(weights);
    EXPECT_EQ(provider->AddsInfo().Adds.size(), count);
  }
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(AdsServiceTest, EarlyEventsAreDroppedAndLaterOnesRecordedWithTheLog) {
  Make("AnalyticsManager: {}");
  Analytics::instance().LogEvent("early");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Firebase state = UnavailableOther.")));
  // Gives analytics time to become available; the event logged before this is lost, not queued.
  Step(3);
  Analytics::instance().LogEvent("Žaidė žais", {Analytics::Parameter::Create("n ė", 7)});
  // StartsWith also proves that "early" left no record in front. The event's name loses its
  // accents and its space, while the parameter's name keeps both.
  EXPECT_THAT(Records("analytics"), testing::StartsWith(R"({"event":"Zaidezais","parameters":{"n ė":7})"));
  // In UTF-8 each ą takes two bytes, so the input has 102. Keeping a single a fits a cut at 100
  // bytes made before the accents are removed.
  EXPECT_EQ(AnalyticsManager::FixText(std::string(98, 'x') + "ąą"), std::string(98, 'x') + "a");

  Log::Debug("quiet");
  Log::Warning("careful");
  Log::Error("wrong", "appKey", "hush");
  // The pattern must match the whole text, and its leading dot stands for one character. The log
  // therefore has to begin with the warning, which leaves no room for the debug line before it.
  EXPECT_THAT(Records("crash_reports"),
              testing::MatchesRegex(R"(."log":"OV: careful".*"appKey":"\*\*\*".*"exception":"OV: wrong".*)"));
  log.TakeErrors();
}

TEST_F(AdsServiceTest, RecordsAreBoundedAndMasked) {
  // An escaped quote does not end a value, and keys are also found in JSON nested within a string.
  // In a query the value ends at the ampersand. A value cut off before its closing quote is masked
  // to the end, and a key without a value is left as it is.
  const std::pair<const char*, const char*> texts[]{
      {R"(a "appKey": "x y\"z", b)", R"(a "appKey": "***", b)"},
      {R"("{\"securityToken\":\"x\"}")", R"("{\"securityToken\":\"***\"}")"},
      {"?apiKey=x&b=1", "?apiKey=***&b=1"},
      {R"("appKey": "cut o)", R"("appKey": "***)"},
      {"no appKey", "no appKey"},
      {"appKey: ", "appKey: "}};
  for (const auto& [text, masked] : texts) EXPECT_EQ(providers::MaskKeys(text), masked);

  Settings::Override("records: {max_bytes: 200}");
  providers::RecordFile file("analytics");
  // Three records of 60 letters exceed the 200 bytes together, and the one of 5000 exceeds them
  // alone. The last has 61 letters, to tell it from the shorter ones.
  for (const int length : {60, 60, 60, 5000, 60, 61})
    file.Append(ParseJson(fmt::format(R"({{"a": "{}"}})", std::string(length, 'x'))));
  EXPECT_THAT(Records("analytics"), HasSubstr(std::string(61, 'x')));
  // Goes through the whole folder, so the limit is checked for every file that the records were
  // spread over.
  for (const auto& entry : std::filesystem::directory_iterator(Files::PersistentFolder() / "records"))
    EXPECT_LE(entry.file_size(), 200);
}

TEST_F(AdsServiceTest, ThePopupShowsSoOftenForEachVersion) {
  Start();
  const auto offer = [](PromoPopup::ButtonType type) {
    const auto popup = Make("template: services/PromoPopup", Find("Gui"))->GetComponent<PromoPopup>();
    popup->Init(ZelviPromoPopupSprite(), type, 2);
    const bool shown = popup->ShowIfNeededNonStatic([](const PromoPopup::Action& click) { click(); });
    Advance(0.5f);
    // The panel's buttons are named after the enumerators, so TryNow is found at
    // Body/Panel/TryNow.
    if (shown) Find("Body/Panel/" + EnumName(type))->GetComponent<UIButton>()->OnClicked({});
    Advance(0.5f);
    return shown;
  };
  EXPECT_TRUE(offer(PromoPopup::ButtonType::OK));
  EXPECT_FALSE(offer(PromoPopup::ButtonType::OK));
  EXPECT_THAT(links, IsEmpty());
  // A stored version that differs from the present one makes the popup due again, and its count
  // starts over at 1 instead of rising to 2.
  Preferences::SetString("promoPopupVersion", "older");
  EXPECT_TRUE(offer(PromoPopup::ButtonType::TryNow));
  EXPECT_EQ(Preferences::GetInt("promoPopupTimesShown"), 1);
  EXPECT_EQ(links.size(), 1);
  // The picture goes by its name, not by its resource path.
  const std::string sent = Records("analytics");
  EXPECT_THAT(sent, AllOf(HasSubstr("PromoPopup_Show"), HasSubstr("PromoPopup_Click"),
                          HasSubstr("ZelviPromoPopup"), Not(HasSubstr("Builder-Generated"))));
}

TEST_F(AdsServiceTest, TheGamesBannerFollowsTheOverrideAndSurvivesAMissingType) {
  SetRemote("MoreAppsBanner", "c");
  Start();
  // The remote value c brings up no face C, and the click that follows must not be logged as a
  // promo click.
  EXPECT_FALSE(Find("PromoDock/Slider/Banner/Face/C"));
  Click("PromoDock/Slider/Banner");
  EXPECT_EQ(Logged("MA_Promo_Click"), 0);

  OpenConsole();
  Click("Override promo to B");
  // These entries have a transform but no banner type. The override can still bring up the second
  // face, B, but the click finds no type to act on.
  Make(
      R"({name: Other, template: promo/game_banner, MoreAppsBanner: {banners: [{_bannerTransform: A}, {_bannerTransform: B}]}})",
      Find("Gui"));
  Step();
  EXPECT_TRUE(Find("Other/Slider/Banner/Face/B") && Find("Remove override (B)"));
  Click("Other/Slider/Banner");
  // The gate is passed, so the missing link below comes from the missing type and not from a gate
  // left closed.
  SolveGate();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no _bannerType")));
  EXPECT_THAT(links, IsEmpty());
}

}  // namespace

}  // namespace tests
