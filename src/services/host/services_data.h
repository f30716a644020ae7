#pragma once

#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// The publisher's addresses, as the text resource "AppServicesData" gives them.
struct ServicesDataJson {
  DECLARE_TYPE(ServicesDataJson);

  std::string MoreAppsIconLink, MoreAppsLink, MoreAppsName;
  std::string RateIcon, RateAndroidLink, RateIOSLink, RateLocalisationKey;
  std::string SideBannerInfoLink;
};

/// Reads the publisher's addresses when they are first asked for.
class ServicesData : public InstanceBehaviour<ServicesData> {
 public:
  DECLARE_TYPE(ServicesData, InstanceBehaviour);

  const ServicesDataJson& GetData();

 private:
  std::optional<ServicesDataJson> m_ServicesData;
};

}  // namespace services
