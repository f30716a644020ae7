#pragma once

#include "services/more_apps/versioned_download.h"

namespace services {

/// Keeps the catalogue of the studio's other apps up to date.
class MoreAppsBase : public VersionedDownload<MoreAppsInfo> {
 public:
  DECLARE_TYPE(MoreAppsBase, ServerAdvertsBase);

  /// Once the server's version is known, loads the stored catalogue or downloads the new one.
  void Init();

 protected:
  static constexpr char kFeaturedPicture[] = "Main", kFeaturedIcon[] = "MainIcon";

  MoreAppsBase();

 private:
  void OnVersion(const Option<std::string>& version);
  void GatherPictures(const MoreAppsInfo& catalogue) override;
  void GatherPicture(const std::string& name, const std::string& base64, const std::string& url,
                     size_t max_bytes);
};

}  // namespace services
