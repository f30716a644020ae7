/*
 * Checks what configuration readers return before, during and after a remote fetch. A test writes
 * a table to the persistent folder and boots the BG scene, completes the configuration by hand
 * through ImplInit, or drives a provider itself. It then compares the typed readers with the
 * shipped defaults. Much rests on timing: what is read or awaited before the fetched values arrive
 * must show the defaults or stay pending. Errors that a test provokes are taken out of the log and
 * matched there.
 */
#include "services/remote_config/remote_config.h"
#include "engine/data/json.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "providers/remote_config/table_remote_config.h"
#include "services/remote_config/init_remote_config.h"
#include "services/remote_config/quality_control.h"
#include "services/remote_config/remote_config_exts.h"
#include "services/remote_config/secrets.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scene_test.h"

namespace tests {
namespace {

using namespace services;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RemoteConfigTest : public SceneTest {
 protected:
  // Callers write the table before they boot or fetch, because the fetch reads this file.
  static void SetRemoteTable(std::string_view json) {
    Files::Write(Files::PersistentFolder() / "remote_config.json", json);
  }

  // The half second covers both fetch and activation, so callers can read a waiting task's result
  // straight afterwards.
  static void Boot() {
    Scenes::LoadNow("BG", LoadMode::InPlace);
    Advance(0.5f);
  }

  // Takes the bare entries, separated by commas, and puts the enclosing list around them. A faulty
  // entry makes it throw.
  static RemoteConfig::LocalConfigValues Defaults(const std::string& entries) {
    return RemoteConfig::LocalConfigValues::Create(
        RemoteConfig::RemoteConfigData::Parse(R"({"m_Data": [)" + entries + "]}"));
  }

  const RemoteConfigKey rides{"IAds_LevelsChangedBeforeShow"};
};

TEST_F(RemoteConfigTest, DefaultsAreStrictlyTyped) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the number would come back
  // changed if it passed through floating point on the way.
  const auto defaults = Defaults(R"({"Key": "big", "Type": 1, "LongValue": 9007199254740993},
      {"Key": "file", "Type": 2, "StringValue": "ads.json"}, {"Key": "name", "Type": 2, "StringValue": "ads.JSON"})");
  EXPECT_EQ(defaults.GetLong("big"), Some<int64_t>(9007199254740993));
  EXPECT_EQ(defaults.GetString("big"), None);
  // A text ending in ".json" names a file and is replaced by that file's content. The ending is
  // matched by case, so "ads.JSON" stays plain text.
  EXPECT_TRUE(ParseJson(*defaults.GetString("file")).IsMap());
  EXPECT_EQ(*defaults.GetString("name"), "ads.JSON");

  // Each pair holds the entries and a part of the message they must cause. Nothing is converted:
  // 3.0 is refused as a long although it is whole, and "true" in quotes is no bool.
  const std::pair<std::string, std::string> faults[]{
      {R"({"Key": "k", "Type": 2, "LongValue": 1})", "could not find key StringValue."},
      {R"({"Key": "k", "Type": 1, "LongValue": 3.0})", "LongValue was not of correct type."},
      {R"({"Key": "k", "Type": 0, "BoolValue": "true"})", "BoolValue was not of correct type."},
      {R"({"Key": "k", "Type": 2, "StringValue": null})", "StringValue was not of correct type."},
      {R"({"Key": "k", "Type": 2, "StringValue": "nowhere.json"})", "nowhere"},
      {R"({"Key": "k", "Type": 3})", "type 3"},
      {R"({"Type": 1, "LongValue": 1})", "no key"},
      {R"({"Key": "k", "Type": 1, "LongValue": 1}, {"Key": "k", "Type": 1, "LongValue": 2})", "two defaults"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Defaults(fault.first); },
                testing::ThrowsMessage<std::exception>(HasSubstr(fault.second)));
  }
  // The missing file is also logged, besides the exception caught in the loop.
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Error trying to get file `nowhere.json`")));
}

TEST_F(RemoteConfigTest, ReadsTurnFromTheDefaultsToTheFetchedValues) {
  SetRemoteTable(R"({"IAds_LevelsChangedBeforeShow": 77, "Extra": "soon"})");
  const IRemoteConfig& config = RemoteConfig::instance();
  const int64_t shipped = config.long_().GetLocal(rides);
  const Task<int64_t> remote = config.long_().GetRemote(rides);
  const auto live = RemoteConfigExts::ToReactiveConfig(config.long_(), rides);
  // The third argument stands in until a fetched value arrives, as this key has none to begin
  // with.
  const auto extra = RemoteConfigExts::ToReactiveConfig(config.string_(), {"Extra"}, std::string("not yet"));
  // A few frames without a boot show that GetRemote goes on waiting and does not settle for the
  // default.
  Step(3);
  EXPECT_FALSE(remote.IsDone());
  EXPECT_EQ(live.value(), shipped);
  EXPECT_EQ(extra.value(), "not yet");
  // Without a value of the wanted type the read gives false and logs one error that names the key.
  EXPECT_FALSE(config.bool_().GetUnreliable({"SpecialEvent"}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GetUnreliable for key=SpecialEvent")));

  Boot();
  EXPECT_EQ(remote.Result(), 77);
  EXPECT_EQ(live.value(), 77);
  EXPECT_EQ(extra.value(), "soon");
  EXPECT_EQ(config.long_().GetLocal(rides), shipped);
  // The fetched table lacks this key, so the read falls back to the default.
  EXPECT_EQ(config.bool_().GetUnreliableOpt({"CanWatchAds"}), config.defaultValues().GetBool("CanWatchAds"));
  // "Extra" was fetched as text, and a read as a number gives None without converting it.
  EXPECT_EQ(config.long_().GetUnreliableOpt({"Extra"}), None);
  EXPECT_EQ(config.string_().GetUnreliableOpt({"Unknown"}), None);
  EXPECT_EQ(RemoteConfig::WithoutRemote()->long_().GetRemote(rides).Result(), shipped);
}

/// Fetched values that know one text and fail for every number.
class Faulty final : public IRemoteFetched {
 public:
  // Answers for whatever key is asked, so a test can tell at once that a text came from here.
  Option<std::string> GetString(const std::string&) const override { return Some<std::string>("fetched"); }
  Option<bool> GetBool(const std::string&) const override { return None; }
  Option<int64_t> GetLong(const std::string&) const override { throw std::runtime_error("no number"); }
};

TEST_F(RemoteConfigTest, TheFirstFetchedValuesAnswerForGoodAndTheirFaultsReadAsNone) {
  const IRemoteConfig& config = RemoteConfig::instance();
  const RemoteConfigKey event{"SpecialEvent"};
  const Task<Option<std::string>> early = config.string_().GetRemoteOpt({"SpecialEvent"});
  const IFuture<Option<RemoteValuesPtr>> fetched = config.remoteFetched();
  const auto faulty = std::make_shared<Faulty>();
  EXPECT_NE(config.string_().GetUnreliable(event), "fetched");
  RemoteConfig::ImplInit::Init(faulty);
  // Init serves direct reads at once, but a task that was already waiting goes on only in the next
  // frame.
  EXPECT_FALSE(early.IsDone());
  EXPECT_EQ(config.string_().GetUnreliable(event), "fetched");
  EXPECT_TRUE(config.initialized().isCompleted());
  // The outer option tells whether the future has completed, the inner one whether there are
  // remote values at all. Both are unwrapped here.
  EXPECT_EQ(fetched.CurrentValue().GetOrElse(None).GetOrElse(nullptr), faulty);
  Step();
  EXPECT_EQ(early.Result(), Some<std::string>("fetched"));

  // Values can be set once. A second Init is logged and changes nothing, so the text from the
  // first still answers.
  RemoteConfig::ImplInit::Init(std::make_shared<InitRemoteConfig::Fetched>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("already completed")));
  EXPECT_EQ(config.string_().GetUnreliable(event), "fetched");

  const Task<int64_t> number = config.long_().GetRemote(rides);
  // Once the values are there, GetRemote is done without a frame. The exception from GetLong is
  // caught and logged, counts as not found and ends as 0, which gives the two errors below.
  ASSERT_TRUE(number.IsDone());
  EXPECT_EQ(number.Result(), 0);
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre(HasSubstr("Remote config IAds_LevelsChangedBeforeShow not present or is not long type. "
                            "no number"),
                  HasSubstr("Fetching GetRemote for key=IAds_LevelsChangedBeforeShow, but was not found.")));
  // Unlike GetRemote, this read lets the exception through to its caller.
  EXPECT_THROW(config.long_().GetUnreliable(rides), std::runtime_error);
  EXPECT_EQ(config.bool_().GetRemoteOpt({"CanWatchAds"}).Result(), None);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(RemoteConfigTest, TheLocalConfigurationHasNothingToWaitFor) {
  const auto local = RemoteConfig::WithoutRemote();
  EXPECT_TRUE(local->initialized().isCompleted());
  ASSERT_TRUE(local->remoteFetched().isCompleted());
  // Completed but empty: the future says that no remote values will come, whereas the one of the
  // shared instance is still open.
  EXPECT_EQ(*local->remoteFetched().CurrentValue(), None);
  EXPECT_FALSE(RemoteConfig::instance().remoteFetched().isCompleted());
  EXPECT_NE(&local->defaultValues(), &RemoteConfig::instance().defaultValues());
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaults) {
  // This is valid JSON but a list, where the fetch needs a map from keys to values.
  SetRemoteTable("[1, 2]");
  Boot();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("faulted while FetchAsync")));
  EXPECT_FALSE(RemoteConfig::instance().initialized().isCompleted());
  EXPECT_GT(RemoteConfig::instance().long_().GetUnreliable(rides), 0);
  EXPECT_EQ(CheckRemoteValues().front().title, "Try again!");
  // Empties the log of whatever the check has written, without judging it.
  log.TakeErrors();
}

TEST_F(RemoteConfigTest, TheShippedTableHasAllEightKeys) {
  Boot();
  // The count has to change together with the shipped table.
  EXPECT_EQ(RemoteConfig::instance().defaultValues().values.size(), 8);
  EXPECT_EQ(CheckRemoteValues().at(0).title, "Correct");
}

TEST_F(RemoteConfigTest, TheCheckShowsNoSecrets) {
  // The secret sits once in a map inside a list, and once in a text holding JSON that is cut off,
  // so masking must also work where parsing the text would fail.
  for (const char* ads :
       {R"({"units": [{"appKey": "hush"}], "securityToken": "hush"})", R"("{\"appKey\": \"hush")"}) {
    SetRemoteTable(fmt::format(R"({{"AdsPriority": {}}})", ads));
    const auto provider = providers::RemoteConfigProvider();
    // The callback holds its own copy of the provider pointer, and activation follows only when
    // the fetch is done.
    provider->FetchAsync().OnDone([provider] { provider->ActivateAsync(); });
    Step(3);
    // Init may succeed only once, and the second round would otherwise add an "already completed"
    // error to the two counted below.
    if (!RemoteConfig::ImplInit::instance().isCompleted())
      RemoteConfig::ImplInit::Init(std::make_shared<InitRemoteConfig::Fetched>());
    EXPECT_THAT(CheckRemoteValues().at(0).text, HasSubstr("Config for CanWatchAds was not found"));
  }
  EXPECT_EQ(log.TakeErrors().size(), 2);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr(R"("appKey":"***")")));
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("hush"))));
  // Here the key and its value are inside an escaped text, with a backslash before each quote.
  EXPECT_THAT(*MaskSecrets(R"({"StringValue": "{\"appKey\": \"hush\"}"})"), Not(HasSubstr("hush")));
}

TEST_F(RemoteConfigTest, AServerIsAskedOncePerIntervalAndAnswersAfterActivation) {
  LoopbackServer server;
  server.Answer("/config", {{R"({"n": 1})"}, {R"({"n": 2})"}});
  Settings::Override("remote_config: {url: '" + server.Url("/config") + "'}");
  const Calendar::TimePoint start = Calendar::Now();

  // The interval is 300,000 ms, or five minutes. Minute 0 asks the server and gets 1, minute 4 is
  // too early and still gives 1, and minute 6 asks again and gets 2. Since each round makes a new
  // provider, the last answer and its time have to outlive the provider.
  for (const auto& [minutes, expected] : {std::pair{0, 1}, {4, 1}, {6, 2}}) {
    Calendar::Replace([now = start + std::chrono::minutes(minutes)] { return now; });
    providers::TableRemoteConfig provider;
    provider.SetSettings({.minimum_interval_ms = 300'000});
    const Task<> fetch = provider.FetchAsync();
    ASSERT_TRUE(StepUntil([] { Step(); }, [&] { return fetch.IsDone(); }));
    // Fetching alone publishes nothing: until ActivateAsync the provider has only its static
    // value.
    EXPECT_EQ(provider.GetValue("n").source, providers::ValueSource::StaticValue);
    provider.ActivateAsync();
    Step();
    EXPECT_EQ(provider.GetValue("n").AsLong(), expected);
  }
}

}  // namespace
}  // namespace tests
