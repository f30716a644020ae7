#pragma once

#include "library/functional/log.h"
#include "library/util/network/universal_server_negotiator.h"

namespace library {

/// The part of `UniversalServerAdverts` that does not depend on the document's type.
class ServerAdvertsBase : public UniversalServerNegotiator {
 public:
  DECLARE_TYPE(ServerAdvertsBase, UniversalServerNegotiator);

  /// An override makes a request, stores it in `m_JsonRequest` and sends it with `Request`.
  virtual void DownloadMainJson(const std::string& /*version*/) {}

  void OnFixedStep() override;

 protected:
  explicit ServerAdvertsBase(std::string prefs_key) : m_PrefsKey(std::move(prefs_key)) {}

  /// The document's text is in the preferences under `m_PrefsKey`, and its pictures are in their folder.
  virtual void DownloadedSuccessfull() {}
  /// Writes the file `path` + `name`. Throws if it cannot, or if the two would lead out of the folder.
  virtual void SaveFile(const std::string& path, std::string_view bytes, const std::string& name);
  virtual void SaveFileFrom64(const std::string& path, std::string_view base64, const std::string& name);
  /// The pictures' folder, with a closing separator.
  virtual std::string GetPersistentPath() const;

  /// Null if there is no such file, or one that is refused or cannot be decoded; those two are logged.
  static SpritePtr LoadPersistentImage(const std::string& path);
  /// Starts the download of a picture that is to be stored as `name` + ".png". The list must exist.
  void AddPngRequest(std::string url, std::string name, size_t max_bytes = HttpRequest().max_bytes);
  /// Gives up the download. Requests on their way run on unheeded.
  void Stop();

  std::optional<std::vector<std::shared_ptr<PngRequest>>> m_PngRequests;
  std::string m_PrefsKey;

 private:
  virtual std::shared_ptr<JsonRequestBase> DocumentRequest() const = 0;
  virtual void DropDocumentRequest() = 0;
  virtual void ListPictures() = 0;

  void Supervise(const std::shared_ptr<JsonRequestBase>& document);
  void Abort(const std::string& reason);
  void Finish(const JsonRequestBase& document);

  std::shared_ptr<JsonRequestBase> listed_for_;  ///< The request to which the picture list belongs.
};

/// Base of a download in two stages: a JSON document, then the pictures that it names. The document is stored
/// only once all its pictures are on disk; any failure is logged and abandons the whole.
template <class T>
class UniversalServerAdverts : public ServerAdvertsBase {
 protected:
  using ServerAdvertsBase::ServerAdvertsBase;

  /// An override first makes the list, `m_PngRequests.emplace()`, and then calls `AddPngRequest` or
  /// `SaveFileFrom64` for each picture.
  virtual void RequestPngs(const T& /*objects*/) {
    Log::Info("Json no requests for pngs" + ToString());
    m_JsonRequest.reset();
  }

  std::shared_ptr<JsonRequest<T>> m_JsonRequest;  ///< Null while idle.

 private:
  std::shared_ptr<JsonRequestBase> DocumentRequest() const final { return m_JsonRequest; }
  void DropDocumentRequest() final { m_JsonRequest.reset(); }
  void ListPictures() final { RequestPngs(m_JsonRequest->GetObject()); }
};

}  // namespace library
