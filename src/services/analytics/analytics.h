#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "library/library.h"
#include "services/services.h"

namespace services {

namespace Analytics {
namespace Parameter {

/// A named value that goes with an event.
template <class T>
struct Of {
  std::string parameterName;
  T parameterValue;
};

using ParameterStr = Of<std::string>;
using ParameterLong = Of<int64_t>;
using ParameterDouble = Of<double>;

}  // namespace Parameter

/// A parameter of any of the three kinds.
struct IParameter
    : std::variant<Parameter::ParameterStr, Parameter::ParameterLong, Parameter::ParameterDouble> {
  using variant::variant;

  std::string ToString() const;
};

using Parameters = std::vector<IParameter>;

namespace Parameter {

IParameter Create(std::string name, std::string value);
IParameter Create(std::string name, double value);
IParameter Create(std::string name, std::integral auto value) {
  return ParameterLong{std::move(name), value};
}

}  // namespace Parameter

/// What one showing of an ad earned.
struct AdImpression {
  std::string adPlatform, adSource, adFormat, adUnitName, currency;
  double value = 0;

  std::string ToString() const;
};

}  // namespace Analytics

/// Where the app reports what happens. Events are dropped, with an error, until a backend listens.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(const std::string& event) = 0;
  virtual void LogEvent(const std::string& event, const Analytics::Parameters& parameters) = 0;
  /// Starts or stops the clock of a place. The totals are reported whenever the app is paused.
  virtual void LogEventTimeSpent(const std::string& place, bool is_active) = 0;
  virtual void LogAdImpressionEvent(const Analytics::AdImpression& impression) = 0;
};

namespace Analytics {

IAnalytics& instance();

}  // namespace Analytics

}  // namespace services
