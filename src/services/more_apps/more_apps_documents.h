#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/data/describe.h"
#include "services/services.h"

namespace services {

/// Throws for a JSON text with far more values than any of the server's has. Reading it could take minutes.
void RequireFewValues(std::string_view json);

/// Where the studio's server is, and what it calls this app.
struct MaServicesDataJson {
  DECLARE_TYPE(MaServicesDataJson);

  std::string MoreAppsIconLink, MoreAppsVersionUrl, MoreAppsLink, MoreAppsName;
};

/// What the app posts with each request for a document.
struct AppRequestInfo {
  DECLARE_TYPE(AppRequestInfo);

  std::string GetJson() const;

  std::string AppName;
  std::string OS = "Android";
};

/// One row of the catalogue. Its `Name` also names its picture's file, and `VideoUrl` is a video's id.
struct MoreAppsOtherApps {
  DECLARE_TYPE(MoreAppsOtherApps);

  std::string Name, DescriptionKey, IconUrl, IconBinary, ClickUrl, VideoUrl;
};

/// The catalogue. Each picture is either in it, as Base64, or at an address.
struct MoreAppsInfo {
  DECLARE_TYPE(MoreAppsInfo);

  /// The language document with the descriptions. Throws if it cannot be used.
  std::string LanguageTable() const;

  std::string CurAppName, CurOs, RateUrl;
  std::string MainBannerAppName, MainBannerAppDescriptionKey, MainBannerClickUrl, MainBannerVideoUrl;
  std::string MainBannerImageUrl, MainBannerImageBinary, MainBannerIconUrl, MainBannerIconBinary;
  std::optional<std::vector<MoreAppsOtherApps>> AppList;
  std::string Languages;  ///< Base64 of UTF-16.
};

/// The dock icon's picture, as Base64.
struct MoreAppsIconInfo {
  DECLARE_TYPE(MoreAppsIconInfo);

  std::string IconBinary;
};

}  // namespace services
