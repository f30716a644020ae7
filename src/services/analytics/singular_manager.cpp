/*
 * Passes ad revenue straight to the attribution provider, which `AttributionAccount` starts with
 * its two keys as soon as that component is created.
 */
#include "services/analytics/singular_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "providers/telemetry/telemetry.h"

namespace services {

using providers::AttributionProvider;

DEFINE_TYPE(AttributionAccount) {
  FIELD(api_key_);
  FIELD(api_secret_);
}

void AttributionAccount::OnCreate() {
  AttributionProvider()->Start(api_key_, api_secret_);
}

SingularManager::SingularManager() {
  const Handle<SceneObject> account = Instantiate(Templates::Get("services/SingularSDKObject"));
  AttributionProvider()->LimitDataSharing(true);
  // Without this the object would go with the scene in which it was made.
  Scenes::KeepAcrossLoads(*account);
}

void SingularManager::ReportAdRevenue(const std::string& ad_platform, const std::string& currency,
                                      double revenue) {
  AttributionProvider()->AdRevenue({ad_platform, currency, revenue});
}

}  // namespace services
