/*
 * Chooses between the stored catalogue and a fresh download by comparing the server's version with
 * the cached one, and collects the pictures of a downloaded catalogue. Init waits for the version,
 * and OnVersion makes the choice. GatherPictures checks the whole catalogue before it saves or
 * requests any picture, so an unusable one throws before it leaves picture files behind.
 */
#include "services/more_apps/more_apps_base.h"

#include "services/more_apps/studio_server.h"

namespace services {
namespace {

/// All rows are made within one frame.
constexpr size_t kMostApps = 50;
/// The downloaded pictures of a catalogue are held together until they are stored, and stored within one
/// frame. Each may take an even share of this, or the least share, whichever is more.
constexpr size_t kMostPictureBytes = 32 << 20, kLeastShare = 512 << 10;

void RequireUsable(const MoreAppsInfo& catalogue) {
  if (!catalogue.AppList) throw ContentError("More Apps: the catalogue has no AppList.");
  if (catalogue.AppList->size() > kMostApps)
    throw ContentError("More Apps: the catalogue has too many apps.");
  for (const MoreAppsOtherApps& app : *catalogue.AppList) {
    // The name becomes part of a file's name in GatherPicture, so one with a path separator is
    // refused.
    if (!IsPlainFileName(app.Name)) throw ContentError("More Apps: an app's name cannot be used for a file.");
  }
  // Called only for its exception: a table that cannot be decoded or is too large is found here,
  // not first in Setup.
  catalogue.LanguageTable();
}

}  // namespace

DEFINE_TYPE(MoreAppsBase) {}

MoreAppsBase::MoreAppsBase()
    : VersionedDownload({&MaServicesDataJson::MoreAppsLink, "MoreAppsInfo", "MoreAppsVersion", "MoreApps"}) {}

void MoreAppsBase::Init() {
  moreAppsVersionFuture().Subscribe([self = Handle(this)](const Option<std::string>& version) {
    // The answer may come after the panel is gone.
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
  // Only equality counts, so a lower version on the server also leads to a download.
  const bool use_local = *version == cached;
  Log::Info(fmt::format("More Apps: remote version - {}, cached version - {}, useLocal={}", *version, cached,
                        TextOf(use_local)));
  use_local ? LoadFromPersistentIfPossible() : DownloadMainJson(*version);
}

void MoreAppsBase::GatherPictures(const MoreAppsInfo& catalogue) {
  RequireUsable(catalogue);
  // The 2 stands for the featured picture and icon. With 50 apps, 32 MiB are split 52 ways, which
  // gives 645277 bytes each and is more than the least share.
  const size_t share = std::max(kLeastShare, kMostPictureBytes / (catalogue.AppList->size() + 2));
  GatherPicture(kFeaturedPicture, catalogue.MainBannerImageBinary, catalogue.MainBannerImageUrl, share);
  GatherPicture(kFeaturedIcon, catalogue.MainBannerIconBinary, catalogue.MainBannerIconUrl, share);
  for (const MoreAppsOtherApps& app : *catalogue.AppList)
    GatherPicture(app.Name, app.IconBinary, app.IconUrl, share);
}

void MoreAppsBase::GatherPicture(const std::string& name, const std::string& base64, const std::string& url,
                                 size_t max_bytes) {
  // A picture inside the catalogue takes precedence, and its address is then not requested.
  if (!base64.empty()) return SaveFileFrom64(GetPersistentPath(), base64, name + ".png");
  AddPngRequest(url, name, max_bytes);
}

}  // namespace services
