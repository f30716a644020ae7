#pragma once

#include <string>

namespace services {

/// Tells an install-attribution service what the ads have earned.
class IAttributionReporter {
 public:
  virtual ~IAttributionReporter() = default;

  virtual void ReportAdRevenue(const std::string& ad_platform, const std::string& currency,
                               double revenue) = 0;
};

/// Tells nobody.
class AttributionReporterNoOp final : public IAttributionReporter {
 public:
  void ReportAdRevenue(const std::string&, const std::string&, double) override {}
};

}  // namespace services
