/*
 * Fetches a versioned JSON document from the studio's server, keeps it with its pictures in local
 * storage, and shows the stored copy. RequestPngs passes a downloaded document to GatherPictures,
 * and DownloadedSuccessfull records the version before loading from storage. Show then decodes the
 * picture files across frames and hands the textures to Setup. A missing or undecodable picture
 * leads to Repair instead, which may download once more past the cached reply.
 */
#include "services/more_apps/versioned_download.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "library/util/network/picture_files.h"
#include "services/more_apps/studio_server.h"

namespace services {
namespace {

/// A document is read, decoded and stored within single frames.
constexpr size_t kLargestDocument = 2 << 20;

/// A request that takes only as much as the app can handle without a stall.
template <class Document>
class BoundedRequest final : public JsonRequest<Document> {
 public:
  BoundedRequest(std::string url, std::string json, const std::string& version)
      : JsonRequest<Document>(std::move(url), std::move(json), version) {
    // 2 << 20 is 2,097,152 bytes. The base depends on the template parameter, so its member is
    // reached through this.
    this->MaxBytes = kLargestDocument;
  }

  void SetData(std::string data) override {
    RequireFewValues(data);
    JsonRequest<Document>::SetData(std::move(data));
  }
};

}  // namespace

// The base is constructed first, so it reads document_key before places is moved from.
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

// The remote version wins: with "8" remote and "7" stored, the path ends in "/8/", and the
// pictures are looked for there.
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
  const auto request = std::make_shared<BoundedRequest<Document>>(
      server.*places_.address, AppRequestInfo{server.MoreAppsName}.GetJson(), version);
  if (!use_cache) request->ForgetCached();
  // Set before the request is sent, because RequestPngs uses m_JsonRequest when the document
  // fails.
  this->m_JsonRequest = request;
  this->Request(request);
}

template <class Document>
void VersionedDownload<Document>::RequestPngs(const Document& document) {
  this->m_PngRequests.emplace();
  try {
    GatherPictures(document);
  } catch (...) {
    // Drops the cached reply, so that a document that failed here is not served from it again.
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
  if (is_loading_ || !Preferences::HasKey(this->m_PrefsKey)) return;
  try {
    const Node stored = ParseJson(Preferences::GetString(this->m_PrefsKey));
    Show(ReadDocument<Document>(stored, Strictness::Lenient));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// Takes the document by value, since the coroutine goes on after the caller's temporary is gone.
template <class Document>
Task<> VersionedDownload<Document>::Show(Document document) {
  std::vector<std::string> paths;
  std::vector<PictureDecoding> decodings;
  for (const Picture& picture : PicturesOf(document)) {
    paths.push_back(GetPersistentPath() + picture.name + ".png");
    // The names come from the document, so both path checks precede the first look at the disk.
    const bool found =
        IsPlainFileName(picture.name) && IsConfinedPath(paths.back()) && Files::Exists(paths.back());
    if (!found) co_return Repair();
    decodings.push_back(PictureDecoding::PackedOfFile(paths.back(), picture.fit));
  }
  is_loading_ = true;
  while (!std::ranges::all_of(decodings, &PictureDecoding::IsDone)) co_await NextFrame();
  // Cleared before either outcome, so that a failed decoding does not block later loads.
  is_loading_ = false;

  std::vector<SpritePtr> pictures;
  for (size_t i = 0; i < decodings.size(); ++i) {
    std::optional<PackedPixels> picture = decodings[i].TakePacked();
    if (!picture) {
      Log::Error("Cant load image " + paths[i]);
      co_return Repair();
    }
    pictures.push_back(ToTexture(*std::move(picture)));
  }
  Setup(document, std::move(pictures));
}

template <class Document>
void VersionedDownload<Document>::Repair() {
  // The cached reply may be where the broken picture came from.
  const bool may_repair = m_RemoteVersion == Some(GetCachedVersion()) && !this->m_JsonRequest;
  // The && leaves the single repair unspent when may_repair is false.
  if (may_repair && !std::exchange(has_repaired_, true)) Download(*m_RemoteVersion, false);
}

// The member bodies live in this .cpp, so another document type needs its own line here to link.
template class VersionedDownload<MoreAppsInfo>;
template class VersionedDownload<MoreAppsIconInfo>;

}  // namespace services
