#include "services/more_apps/versioned_download.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "services/more_apps/studio_server.h"

namespace services {
namespace {

/// A document is read, decoded and stored within single frames.
constexpr size_t kLargestDocument = 2 << 20;

}  // namespace

template <class Document>
VersionedDownload<Document>::VersionedDownload(Places places)
    : UniversalServerAdverts<Document>(places.document_key), places_(std::move(places)) {}

template <class Document>
std::string VersionedDownload<Document>::GetCachedVersion() const {
  return Preferences::GetString(places_.version_key);
}

template <class Document>
void VersionedDownload<Document>::SetCachedVersion(const std::string& version) const {
  Preferences::SetString(places_.version_key, version);
  Preferences::Save();
}

template <class Document>
std::string VersionedDownload<Document>::GetPersistentPath() const {
  return fmt::format("{}/{}/{}/", Files::PersistentFolder().string(), places_.folder,
                     m_RemoteVersion.GetOrElse(GetCachedVersion()));
}

template <class Document>
void VersionedDownload<Document>::DownloadMainJson(const std::string& version) {
  if (!this->m_JsonRequest) Download(version, true);
}

template <class Document>
void VersionedDownload<Document>::Download(const std::string& version, bool use_cache) {
  const MaServicesDataJson server = *MAServicesData::GetData();
  const auto request = std::make_shared<JsonRequest<Document>>(
      server.*places_.address, AppRequestInfo{server.MoreAppsName}.GetJson(), version);
  request->MaxBytes = kLargestDocument;
  if (!use_cache) request->ForgetCached();
  this->m_JsonRequest = request;
  this->Request(request);
}

template <class Document>
void VersionedDownload<Document>::RequestPngs(const Document& document) {
  this->m_PngRequests.emplace();
  try {
    GatherPictures(document);
  } catch (...) {
    this->m_JsonRequest->ForgetCached();
    throw;
  }
}

template <class Document>
void VersionedDownload<Document>::DownloadedSuccessfull() {
  SetCachedVersion(*m_RemoteVersion);
  LoadFromPersistentIfPossible();
}

template <class Document>
void VersionedDownload<Document>::LoadFromPersistentIfPossible() {
  if (!Preferences::HasKey(this->m_PrefsKey)) return;
  try {
    const Node stored = ParseJson(Preferences::GetString(this->m_PrefsKey));
    if (Setup(ReadDocument<Document>(stored, Strictness::Lenient))) return;
  } catch (...) {
    return Log::Exception(std::current_exception());
  }
  // The cached reply may be where the broken picture came from.
  const bool may_repair = m_RemoteVersion == Some(GetCachedVersion()) && !this->m_JsonRequest;
  if (may_repair && !std::exchange(has_repaired_, true)) Download(*m_RemoteVersion, false);
}

template class VersionedDownload<MoreAppsInfo>;
template class VersionedDownload<MoreAppsIconInfo>;

}  // namespace services
