#pragma once

#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "engine/time/task.h"
#include "providers/providers.h"

namespace providers {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

/// A named value of an analytics event.
struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

/// A service that counts what happens in the app.
class IAnalyticsProvider {
 public:
  static constexpr char EventAdImpression[] = "ad_impression", ParameterAdPlatform[] = "ad_platform",
                        ParameterAdSource[] = "ad_source", ParameterAdFormat[] = "ad_format",
                        ParameterAdUnitName[] = "ad_unit_name", ParameterCurrency[] = "currency",
                        ParameterValue[] = "value";

  virtual ~IAnalyticsProvider() = default;

  /// Whether analytics, crash reports and remote configuration may be used. Ends on a later frame.
  virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

/// A service that collects errors, with the lines that led up to them.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void Log(const std::string& line) = 0;
  /// An error that the app has survived. `cause` may be null.
  virtual void LogException(const std::string& message, const std::exception_ptr& cause) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// What one ad has earned.
struct AdRevenueData {
  std::string ad_platform, currency;
  double revenue = 0;
};

/// A service that traces installs and earnings back to campaigns.
class IAttributionProvider {
 public:
  virtual ~IAttributionProvider() = default;

  virtual void Start(const std::string& api_key, const std::string& api_secret) = 0;
  virtual void LimitDataSharing(bool limit) = 0;
  virtual void AdRevenue(const AdRevenueData& data) = 0;
};

// The app's providers: those that write into the data folder, unless others are put here first.
std::shared_ptr<IAnalyticsProvider>& AnalyticsProvider();
std::shared_ptr<ICrashReporter>& CrashReporter();
std::shared_ptr<IAttributionProvider>& AttributionProvider();

}  // namespace providers
