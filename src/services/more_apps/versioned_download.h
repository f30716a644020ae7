#pragma once

#include "engine/render/picture_decoding.h"
#include "engine/time/task.h"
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

  /// A picture file of the document's, and the size at which it is shown.
  struct Picture {
    std::string name;  ///< The file's, without ".png".
    PictureFit fit;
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
  /// The pictures that the document shows, in the order in which `Setup` takes them.
  virtual std::vector<Picture> PicturesOf(const Document& document) const = 0;
  /// Puts the stored document on screen, with every picture that it shows.
  virtual void Setup(const Document& document, std::vector<SpritePtr> pictures) = 0;

  /// Reads the stored document, and shows it once all its pictures have been decoded, away from the frame. A
  /// missing or broken picture leaves it unshown. Does nothing while one is being read.
  void LoadFromPersistentIfPossible();

  /// None while the server's is unknown; the stored version's pictures are used then.
  Option<std::string> m_RemoteVersion;

 private:
  void RequestPngs(const Document& document) final;
  void DownloadedSuccessfull() final;
  void Download(const std::string& version, bool use_cache);
  Task<> Show(Document document);
  /// Fetches the stored version once more, the first time in a run that its pictures are found wanting.
  void Repair();

  Places places_;
  bool has_repaired_ = false, is_loading_ = false;
};

}  // namespace services
