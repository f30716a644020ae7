#pragma once

#include "engine/scene/component.h"
#include "services/analytics/attribution_reporter.h"
#include "services/services.h"

namespace services {

/// Starts the attribution provider with the app's account keys.
class AttributionAccount : public Component {
 public:
  DECLARE_TYPE(AttributionAccount, Component);

  void OnCreate() override;

 private:
  std::string api_key_, api_secret_;
};

/// Reports what the ads earn to the attribution provider, whose data sharing it limits: the app is for
/// children.
class SingularManager final : public IAttributionReporter {
 public:
  SingularManager();

  void ReportAdRevenue(const std::string& ad_platform, const std::string& currency, double revenue) override;
};

}  // namespace services
