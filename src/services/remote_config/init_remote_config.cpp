/*
 * Runs the remote fetch as a coroutine that waits for Firebase, then sets the defaults, fetches
 * and activates, checking each step before it starts the next. Only after activation does it hand
 * a Fetched object to ImplInit::Init, which is what makes the readers of RemoteConfig turn to the
 * provider. Leaving earlier keeps that future incomplete and m_Status as it was. It also adds a
 * developer console button that checks the values.
 */
#include "services/remote_config/init_remote_config.h"

#include "services/analytics/analytics_manager.h"
#include "services/dev_console/dev_console.h"
#include "services/remote_config/quality_control.h"
#include "services/remote_config/remote_config.h"

namespace services {
namespace {

using providers::RemoteConfigProvider;
using providers::RemoteValue;

// 300,000 ms are five minutes.
constexpr int64_t kFetchIntervalMs = 300'000;

// `convert` is a pointer to a data member or to a member function of RemoteValue; std::invoke
// takes both.
template <class A>
Option<A> Read(const std::string& key, auto convert) {
  try {
    const RemoteValue value = RemoteConfigProvider()->GetValue(key);
    // Only StaticValue counts as missing here. The quality check is stricter and accepts nothing
    // but RemoteValue.
    if (value.source != providers::ValueSource::StaticValue) return Some<A>(std::invoke(convert, value));
  } catch (const std::exception&) {
    // The reader decides whether a missing value is worth an error.
  }
  return None;
}

// Result() throws what the step threw, and this turns it into a bool. Await the step's Finished()
// first, as Fetch does.
bool Succeeded(const Task<>& step) {
  try {
    step.Result();
    return true;
  } catch (...) {
    Log::Debug("Irc step failed: " + MessageOf(std::current_exception()));
    return false;
  }
}

void SetupQualityControlTest() {
  DevConsole::Instance().CreateButton(
      "Validate RemoteConfig has all values.", DevConsole::QUALITY_CONTROL, [] {
        using enum PopupMessage::MessageStyle;
        for (const CheckMessage& message : CheckRemoteValues()) {
          DevConsole::Instance().ShowMessage(message.title, message.text, message.is_error ? Error : Success);
        }
      });
}

}  // namespace

Option<std::string> InitRemoteConfig::Fetched::GetString(const std::string& key) const {
  return Read<std::string>(key, &RemoteValue::text);
}

Option<bool> InitRemoteConfig::Fetched::GetBool(const std::string& key) const {
  return Read<bool>(key, &RemoteValue::AsBool);
}

Option<int64_t> InitRemoteConfig::Fetched::GetLong(const std::string& key) const {
  return Read<int64_t>(key, &RemoteValue::AsLong);
}

DEFINE_TYPE(InitRemoteConfig) {}

void InitRemoteConfig::OnStart() {
  FetchInstanceBehaviour::OnStart();
  SetupQualityControlTest();
}

Routine InitRemoteConfig::Fetch() {
  while (!AnalyticsManager::Instance()->FirebaseInitialized()) co_await NextFrame();
  const auto provider = RemoteConfigProvider();
  // Passes the current timeout back in, so that only the interval changes.
  provider->SetSettings({provider->GetSettings().timeout_ms, kFetchIntervalMs});

  Log::Debug("Irc set defaults");
  Task<> step = provider->SetDefaultsAsync(RemoteConfig::instance().defaultValues().values);
  co_await step.Finished();
  if (!Succeeded(step)) co_return Log::Debug("Remote config default faulted while SetDefaultAsync");

  Log::Debug("Irc fetch");
  step = provider->FetchAsync();
  co_await step.Finished();
  if (!Succeeded(step)) co_return Log::Error("Remote config fetch faulted while FetchAsync");

  Log::Debug("Irc activate");
  step = provider->ActivateAsync();
  co_await step.Finished();
  if (!Succeeded(step)) co_return Log::Error("Remote config activate faulted while ActivateAsync");

  Log::Debug("Irc activation done");
  // Must stay after activation: from here on, readers ask the provider and no longer the local
  // defaults.
  RemoteConfig::ImplInit::Init(std::make_shared<Fetched>());
  m_Status = FetchType::Fetched;
}

void InitRemoteConfig::OnFetched() {
  Log::Debug("Irc run inits");
  FetchInstanceBehaviour::OnFetched();
}

}  // namespace services
