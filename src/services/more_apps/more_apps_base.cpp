#include "services/more_apps/more_apps_base.h"

#include "services/more_apps/studio_server.h"

namespace services {
namespace {

/// All rows and their pictures are made within one frame.
constexpr size_t kMostApps = 50;

void RequireUsable(const MoreAppsInfo& catalogue) {
  if (!catalogue.AppList) throw ContentError("More Apps: the catalogue has no AppList.");
  if (catalogue.AppList->size() > kMostApps)
    throw ContentError("More Apps: the catalogue has too many apps.");
  for (const MoreAppsOtherApps& app : *catalogue.AppList) {
    if (!IsPlainFileName(app.Name)) throw ContentError("More Apps: an app's name cannot be used for a file.");
  }
  catalogue.LanguageTable();
}

}  // namespace

DEFINE_TYPE(MoreAppsBase) {}

MoreAppsBase::MoreAppsBase()
    : VersionedDownload({&MaServicesDataJson::MoreAppsLink, "MoreAppsInfo", "MoreAppsVersion", "MoreApps"}) {}

void MoreAppsBase::Init() {
  moreAppsVersionFuture().Subscribe([self = Handle(this)](const Option<std::string>& version) {
    if (self) self->OnVersion(version);
  });
}

void MoreAppsBase::OnVersion(const Option<std::string>& version) {
  m_RemoteVersion = version;
  if (!version) {
    Log::Info("More Apps: using local config because, request failed.");
    return LoadFromPersistentIfPossible();
  }
  const std::string cached = GetCachedVersion();
  const bool use_local = *version == cached;
  Log::Info(fmt::format("More Apps: remote version - {}, cached version - {}, useLocal={}", *version, cached,
                        TextOf(use_local)));
  use_local ? LoadFromPersistentIfPossible() : DownloadMainJson(*version);
}

void MoreAppsBase::GatherPictures(const MoreAppsInfo& catalogue) {
  RequireUsable(catalogue);
  GatherPicture(kFeaturedPicture, catalogue.MainBannerImageBinary, catalogue.MainBannerImageUrl);
  GatherPicture(kFeaturedIcon, catalogue.MainBannerIconBinary, catalogue.MainBannerIconUrl);
  for (const MoreAppsOtherApps& app : *catalogue.AppList)
    GatherPicture(app.Name, app.IconBinary, app.IconUrl);
}

void MoreAppsBase::GatherPicture(const std::string& name, const std::string& base64, const std::string& url) {
  base64.empty() ? AddPngRequest(url, name) : SaveFileFrom64(GetPersistentPath(), base64, name + ".png");
}

SpritePtr MoreAppsBase::StoredPicture(const std::string& name) const {
  return IsPlainFileName(name) ? LoadPersistentImage(GetPersistentPath() + name + ".png") : nullptr;
}

}  // namespace services
