/*
 * Checks events, logs them and passes them to the subscribed backend. An event without a listener
 * is refused with an error and not kept for later. Time spent takes a longer way:
 * LogEventTimeSpent starts and stops a clock per place, and a pause of the app sends the totals as
 * one event.
 */
#include "services/analytics/analytics_binding.h"

#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "library/functional/log.h"
#include "library/util/app_event_forwarders.h"
#include "library/util/general/extensions.h"
#include "services/dev_console/dev_console.h"

namespace services {

namespace Analytics {
namespace {

constexpr int kLongestName = 40;

// Shortens a long name and logs an error, but the event still goes out under the shorter name. Two
// long names that differ only past the limit therefore become one.
std::string ValidateEventName(const std::string& name) {
  std::string cut = Extensions::Truncate(name, kLongestName);
  if (cut != name)
    Log::Error(
        fmt::format("Analytics event name length over {}, truncating. eventName=[{}].", kLongestName, name));
  return cut;
}

bool RequireBackend(const auto& event) {
  if (!event.HasListeners()) Log::Error(std::string(AnalyticsBinding::NOT_INITIALIZED_ERROR));
  return event.HasListeners();
}

}  // namespace

AnalyticsBinding& AnalyticsBinding::instance() {
  return AppWide<AnalyticsBinding>();
}

AnalyticsBinding::AnalyticsBinding() {
  const Handle<SceneObject> listener = SceneObject::Create("AnalyticsBinding");
  // Pauses reach the binding through this object, so it has to survive a change of scene, or time
  // spent would no longer be reported.
  Scenes::KeepAcrossLoads(*listener);
  DevConsole::onSwipeSequenceComplete().Subscribe([this] { LogEvent("DevConsole_SwipeComplete"); });
  DevConsole::onPinComplete().Subscribe([this] { LogEvent("DevConsole_PinComplete"); });
  listener->AddComponent<AppPauseForwarder>()->onApplicationPauseChanged().Subscribe([this](bool paused) {
    if (paused) ReportTimeSpent();
  });
}

void AnalyticsBinding::LogEvent(const std::string& event) {
  const std::string name = ValidateEventName(event);
  if (!RequireBackend(onEvent)) return;
  Log::Debug(fmt::format("Logging analytics event [{}].", name));
  onEvent.Invoke(name);
}

void AnalyticsBinding::LogEvent(const std::string& event, const Parameters& parameters) {
  const std::string name = ValidateEventName(event);
  if (!RequireBackend(onEventWithParams)) return;
  std::string texts;
  for (const IParameter& parameter : parameters) texts += (texts.empty() ? "" : ", ") + parameter.ToString();
  Log::Debug(fmt::format("Logging analytics event [{}], with params {}.", name, texts));
  onEventWithParams.Invoke(name, parameters);
}

void AnalyticsBinding::LogAdImpressionEvent(const AdImpression& impression) {
  if (!RequireBackend(onAdImpressionEvent)) return;
  Log::Debug(fmt::format("Logging analytics event [ad_impression], with params {}.", impression.ToString()));
  onAdImpressionEvent.Invoke(impression);
}

// Without a listener the clock is left untouched, so a place entered before the backend subscribes
// is not timed.
void AnalyticsBinding::LogEventTimeSpent(const std::string& place, bool is_active) {
  const std::string name = ValidateEventName(place);
  if (!RequireBackend(onEvent)) return;
  Log::Debug(fmt::format("{} calculating time for time_spent analytics event at place [{}].",
                         is_active ? "Starting" : "Stopping", name));
  is_active ? StartClock(name) : StopClock(name);
}

void AnalyticsBinding::StartClock(const std::string& place) {
  TimeSpentData& clock = timeSpentPlaces[place];
  // A second start keeps the first time: started at 10 and again at 15, then stopped at 20, a
  // place gains 10 seconds, not 5.
  if (!clock.activatedAt) clock.activatedAt = Some(Time::Real());
}

void AnalyticsBinding::StopClock(const std::string& place) {
  const auto refuse = [&](std::string_view reason) {
    Log::Error(fmt::format("Error stopping times spent event at [{}], because {}.", place, reason));
  };
  // Looks the place up without creating it, so a mistaken stop leaves no empty entry to be
  // reported later.
  if (!timeSpentPlaces.contains(place)) return refuse("there was no place registered");
  TimeSpentData& clock = timeSpentPlaces.at(place);
  if (!clock.activatedAt) return refuse("the place was not activated");
  clock.totalTimeSpent += Time::Real() - *clock.activatedAt;
  clock.activatedAt = None;
}

void AnalyticsBinding::ReportTimeSpent() {
  Parameters totals;
  // The clock is a reference into the map, so the total read below already includes the time that
  // stopping it has just added. Stopping adds or removes no entry, which keeps the loop valid.
  for (const auto& [place, clock] : timeSpentPlaces) {
    if (clock.activatedAt) LogEventTimeSpent(place, false);
    // Totals are not reset: 30 seconds before one pause and 20 more before the next are reported
    // as 30, then 50.
    totals.push_back(Parameter::Create(place, clock.totalTimeSpent));
  }
  LogEvent("C_TimeSpent", totals);
}

}  // namespace Analytics

}  // namespace services
