/*
 * Builds analytics parameters, writes them and ad impressions as text for the logs, and gives
 * access to the app's one analytics object.
 */
#include "services/analytics/analytics.h"

#include "services/analytics/analytics_binding.h"

namespace services {

namespace Analytics {

std::string IParameter::ToString() const {
  const auto text = []<class T>(const Parameter::Of<T>& parameter) {
    if constexpr (std::floating_point<T>) {
      // Rounds the text alone: a revenue of 0.0042 reads as 0.00 here, while the parameter keeps
      // its full value. AdImpression prints its value unrounded.
      return fmt::format("[{} -> {:.2f}]", parameter.parameterName, parameter.parameterValue);
    } else {
      return fmt::format("[{} -> {}]", parameter.parameterName, parameter.parameterValue);
    }
  };
  return std::visit(text, static_cast<const variant&>(*this));
}

IParameter Parameter::Create(std::string name, std::string value) {
  return ParameterStr{std::move(name), std::move(value)};
}

IParameter Parameter::Create(std::string name, double value) {
  return ParameterDouble{std::move(name), value};
}

std::string AdImpression::ToString() const {
  return fmt::format("[adPlatform={}, adSource={}, adFormat={},adUnitName={}, currency={}, value={}]",
                     adPlatform, adSource, adFormat, adUnitName, currency, value);
}

IAnalytics& instance() {
  return AnalyticsBinding::instance();
}

}  // namespace Analytics

}  // namespace services
