#pragma once

#include "library/util/network/universal_server_adverts.h"
#include "services/more_apps/more_apps_documents.h"

namespace services {

/// A document of the studio's server with its pictures, kept on the device and fetched again when the
/// server's version changes. The panel and the dock icon have one each.
template <class Document>
class VersionedDownload : public UniversalServerAdverts<Document> {
 public:
  /// Where it comes from and where it is kept.
  struct Places {
    std::string MaServicesDataJson::*address;
    std::string document_key, version_key, folder;
  };

  /// The version last stored completely; empty if there is none.
  std::string GetCachedVersion() const;
  void SetCachedVersion(const std::string& version) const;
  std::string GetPersistentPath() const override;

  /// Does nothing while a download is running.
  void DownloadMainJson(const std::string& version) override;

 protected:
  explicit VersionedDownload(Places places);

  /// Saves or requests each picture. Throws if the document cannot be used.
  virtual void GatherPictures(const Document& document) = 0;
  /// Puts the stored document on screen. False if a picture is missing.
  virtual bool Setup(const Document& document) = 0;

  void LoadFromPersistentIfPossible();

  /// None while the server's is unknown; the stored version's pictures are used then.
  Option<std::string> m_RemoteVersion;

 private:
  void RequestPngs(const Document& document) final;
  void DownloadedSuccessfull() final;
  void Download(const std::string& version, bool use_cache);

  Places places_;
  bool has_repaired_ = false;
};

}  // namespace services
