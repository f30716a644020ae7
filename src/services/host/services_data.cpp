/*
 * Maps the publisher's JSON fields by name and parses them once, on demand.
 */
#include "services/host/services_data.h"

#include "engine/data/json.h"
#include "engine/data/text_resource.h"

namespace services {

DEFINE_TYPE(ServicesDataJson) {
  FIELD(MoreAppsIconLink);
  FIELD(MoreAppsLink);
  FIELD(MoreAppsName);
  FIELD(RateIcon);
  FIELD(RateAndroidLink);
  FIELD(RateIOSLink);
  FIELD(RateLocalisationKey);
  FIELD(SideBannerInfoLink);
}

DEFINE_TYPE(ServicesData) {}

const ServicesDataJson& ServicesData::GetData() {
  // Later calls return the same parsed object, so the reference stays good while this instance
  // lives.
  if (!m_ServicesData) m_ServicesData = FromJson<ServicesDataJson>(LoadTextResource("AppServicesData"));
  return *m_ServicesData;
}

}  // namespace services
