/*
 * Passes the events of AnalyticsBinding on to Firebase and, once Firebase is up, log messages to
 * the crash reporter. OnCreate subscribes to the binding, and OnStart begins the dependency check,
 * which runs on by itself. Until that check has succeeded, MaySend drops events with an error;
 * they are not queued.
 */
#include "services/analytics/analytics_manager.h"

#include "library/functional/log.h"
#include "library/util/general/extensions.h"
#include "services/analytics/analytics_binding.h"

namespace services {
namespace {

using providers::AnalyticsProvider;
using providers::CrashReporter;
using providers::EventParameter;

constexpr int kLongestName = 99;
// No replacement contains a letter from the left column, which FixText relies on: an entry that
// produced its own search text would make its loop endless.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"ą", "a"}, {"č", "c"}, {"ę", "e"}, {"ė", "e"}, {"į", "i"}, {"š", "s"}, {"ų", "u"},
    {"ū", "u"}, {"ž", "z"}, {"Ą", "A"}, {"Č", "C"}, {"Ę", "E"}, {"Ė", "E"}, {"Į", "I"},
    {"Š", "S"}, {"Ų", "U"}, {"Ū", "U"}, {"Ž", "Z"}, {" ", ""}};

// The held value keeps its type, so numbers reach Firebase as numbers and not as text.
EventParameter Converted(const Analytics::IParameter& parameter) {
  return std::visit(
      [](const auto& held) {
        return EventParameter{held.parameterName, held.parameterValue};
      },
      static_cast<const Analytics::IParameter::variant&>(parameter));
}

void LogSending(const std::string& name, const std::string& parameters) {
  Log::Debug(fmt::format("Logging analytics event to Firebase: [{}]. Params: [{}].", name, parameters));
}

// Serves both info messages and warnings, which the crash reporter gets as plain log lines.
void OnLogInfo(const std::string& message) {
  CrashReporter()->Log(AnalyticsManager::CrashlyticsMessage(message));
}

// An error message is filed as an exception without an exception object, so it becomes a report of
// its own and not just a log line.
void OnLogError(const std::string& message) {
  CrashReporter()->LogException(AnalyticsManager::CrashlyticsMessage(message), nullptr);
}

void OnLogException(const std::exception_ptr& exception) {
  CrashReporter()->LogException("OV:", exception);
}

void OnSetCustomKey(const Log::CustomKey& pair) {
  CrashReporter()->SetCustomKey(pair.key, pair.value);
}

}  // namespace

DEFINE_TYPE(AnalyticsManager) {}

// Cuts the text first, then replaces, so the result can end up shorter than the limit but not
// longer. "Žalias šuo" becomes "Zaliassuo": Ž and š lose their marks and the space is removed.
// Characters outside the table stay as they are.
std::string AnalyticsManager::FixText(const std::string& name) {
  std::string fixed = Extensions::Truncate(name, kLongestName);
  for (const auto& [letter, plain] : kReplacements) {
    for (size_t at; (at = fixed.find(letter)) != std::string::npos;) fixed.replace(at, letter.size(), plain);
  }
  return fixed;
}

void AnalyticsManager::OnCreate() {
  InstanceBehaviour::OnCreate();
  // Subscribed before OnStart, so events that come during the dependency check already find a
  // listener. MaySend then decides about them.
  auto& binding = Analytics::AnalyticsBinding::instance();
  binding.onEvent.Add(this, [this](const auto& name) { LogEvent(name); });
  binding.onEventWithParams.Add(this,
                                [this](const auto& name, const auto& values) { LogEvent(name, values); });
  binding.onAdImpressionEvent.Add(this, [this](const auto& impression) { LogAdImpressionEvent(impression); });
}

void AnalyticsManager::OnStart() {
  Log::Info("Starting Firebase initialization.");
  CheckDependencies();
}

Task<> AnalyticsManager::CheckDependencies() {
  std::string exception;
  try {
    m_DependencyStatus = co_await AnalyticsProvider()->CheckAndFixDependenciesAsync();
  } catch (const Cancelled&) {
    // A cancelled task has to end as cancelled; the handler below would otherwise record it as a
    // failed check.
    throw;
  } catch (const std::exception& error) {
    // The assignment above did not happen in this case, so m_DependencyStatus keeps its earlier
    // value and this text tells the cause.
    exception = fmt::format("Exception: {}", error.what());
  }
  const std::string status = EnumName(m_DependencyStatus);
  Log::Info(fmt::format("Firebase CheckAndFixDependenciesAsync callback with result {}.", status));
  if (FirebaseInitialized()) {
    OnFirebaseInitialized();
  } else {
    Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}. {}", status, exception));
  }
}

// The log handlers are attached here and no earlier, so they do not call the crash reporter before
// Firebase is ready. Debug messages are not among them, which keeps the line written for each sent
// event out of the crash reports.
void AnalyticsManager::OnFirebaseInitialized() {
  Log::Info("Firebase initialized successfully.");
  Log::infoEvent().Subscribe(&OnLogInfo);
  Log::warningEvent().Subscribe(&OnLogInfo);
  Log::exceptionEvent().Subscribe(&OnLogException);
  Log::errorEvent().Subscribe(&OnLogError);
  Log::setCustomKeyEvent().Subscribe(&OnSetCustomKey);
}

// Logs the reason for a refusal itself, so callers simply return.
bool AnalyticsManager::MaySend(const std::string& name) const {
  if (FirebaseInitialized()) return true;
  Log::Error(fmt::format("Trying to log event {}, but Firebase is not initialized. Firebase state = {}.",
                         name, EnumName(m_DependencyStatus)));
  return false;
}

void AnalyticsManager::LogEvent(const std::string& name) const {
  if (!MaySend(name)) return;
  const std::string fixed = FixText(name);
  Log::Debug(fmt::format("Logging analytics event to Firebase: [{}].", fixed));
  AnalyticsProvider()->LogEvent(fixed, {});
}

// Builds two lists in the same order: the converted parameters for Firebase and their texts for
// the log. FixText is applied to the event's name alone; the names and values of parameters go out
// unchanged.
void AnalyticsManager::LogEvent(const std::string& name, const Analytics::Parameters& parameters) const {
  if (!MaySend(name)) return;
  std::vector<EventParameter> converted;
  std::vector<std::string> texts;
  for (const Analytics::IParameter& parameter : parameters) {
    converted.push_back(Converted(parameter));
    texts.push_back(parameter.ToString());
  }
  const std::string fixed = FixText(name);
  LogSending(fixed, fmt::to_string(fmt::join(texts, ", ")));
  AnalyticsProvider()->LogEvent(fixed, converted);
}

// Uses the provider's own names for the event and its parameters, so they skip FixText. The value
// is sent as a number, next to its currency.
void AnalyticsManager::LogAdImpressionEvent(const Analytics::AdImpression& impression) const {
  using Names = providers::IAnalyticsProvider;
  if (!MaySend(Names::EventAdImpression)) return;
  LogSending(Names::EventAdImpression, impression.ToString());
  AnalyticsProvider()->LogEvent(Names::EventAdImpression,
                                {{Names::ParameterAdPlatform, impression.adPlatform},
                                 {Names::ParameterAdSource, impression.adSource},
                                 {Names::ParameterAdFormat, impression.adFormat},
                                 {Names::ParameterAdUnitName, impression.adUnitName},
                                 {Names::ParameterCurrency, impression.currency},
                                 {Names::ParameterValue, impression.value}});
}

}  // namespace services
