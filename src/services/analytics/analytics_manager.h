#pragma once

#include "library/util/instance_behaviour.h"
#include "providers/telemetry/telemetry.h"
#include "services/analytics/analytics.h"

namespace services {

/// Carries the app's analytics events to the analytics provider and its log to the crash reporter, from the
/// moment those are available. Earlier events are dropped, with an error.
class AnalyticsManager : public InstanceBehaviour<AnalyticsManager> {
 public:
  DECLARE_TYPE(AnalyticsManager, InstanceBehaviour);

  static std::string CrashlyticsMessage(const std::string& message) { return "OV: " + message; }
  /// An event name as the service takes it: under 100 characters, without blanks or Lithuanian letters.
  static std::string FixText(const std::string& name);

  bool FirebaseInitialized() const { return m_DependencyStatus == providers::DependencyStatus::Available; }

  void LogEvent(const std::string& name) const;
  void LogEvent(const std::string& name, const Analytics::Parameters& parameters) const;
  void LogAdImpressionEvent(const Analytics::AdImpression& impression) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  Task<> CheckDependencies();
  static void OnFirebaseInitialized();
  bool MaySend(const std::string& name) const;

  providers::DependencyStatus m_DependencyStatus = providers::DependencyStatus::UnavailableOther;
};

}  // namespace services
