/*
 * Drives a download in two stages by polling: each fixed step looks at the state of the document
 * request, then at the states of the picture requests listed for it. When no picture is pending or
 * failed, the pictures are written first and the document's text goes to the preferences after
 * them. Errors and exceptions seen in a step end in `Stop`, as success does, which puts the object
 * back to idle.
 */
#include "library/util/network/universal_server_adverts.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "library/util/general/encodings.h"
#include "library/util/network/picture_files.h"

namespace library {

DEFINE_TYPE(ServerAdvertsBase) {}

void ServerAdvertsBase::OnFixedStep() {
  try {
    // The local copy of the pointer keeps the request alive through the whole step, even after
    // `Stop` or an override of `RequestPngs` has reset the member.
    if (const auto document = DocumentRequest()) Supervise(document);
  } catch (...) {
    Log::Exception(std::current_exception());
    Stop();
  }
}

void ServerAdvertsBase::Supervise(const std::shared_ptr<JsonRequestBase>& document) {
  using enum ServerRequestState;
  if (document->State == Initial) return;
  if (document->State == Error) return Abort("Cant download json request so abort update ");

  // A different request object means a new document, so the picture list made for the former one
  // must not be counted for it.
  if (std::exchange(listed_for_, document) != document) m_PngRequests.reset();
  if (!m_PngRequests) {
    Log::Debug("PNGS " + ToString());
    // The step ends here, so the new list is first examined in the next one. An override that
    // leaves both the list unmade and the document request in place is called again each step.
    return ListPictures();
  }
  const auto any_is = [this](ServerRequestState state) {
    return std::ranges::count(*m_PngRequests, state, &PngRequest::State) > 0;
  };
  if (any_is(Error)) return Abort("Textures download has errors ");
  // An empty list passes both tests, so a document without pictures is stored at once.
  if (!any_is(Initial)) Finish(*document);
}

void ServerAdvertsBase::Abort(const std::string& reason) {
  Log::Error(reason + ToString());
  Stop();
}

void ServerAdvertsBase::Finish(const JsonRequestBase& document) {
  Log::Info("FULL OK " + ToString());
  // `SaveFile` is virtual, and the copy keeps the loop valid even if an override resets
  // `m_PngRequests`.
  for (const auto& picture : std::vector(*m_PngRequests)) {
    SaveFile(GetPersistentPath(), picture->GetData(), picture->GetName() + ".png");
  }
  // A throw while saving a picture skips this line, so the document stored earlier stays, next to
  // the pictures already written.
  Preferences::SetString(m_PrefsKey, document.GetJson());
  Preferences::Save();
  Log::Info("FINISHED " + ToString() + " " + m_PrefsKey);
  DownloadedSuccessfull();
  Stop();
}

void ServerAdvertsBase::SaveFile(const std::string& path, std::string_view bytes, const std::string& name) {
  // The two parts are joined as plain text, so `path` must bring its own closing separator. The
  // throw is caught in `OnFixedStep` when it comes from there, and one bad name then abandons the
  // whole download.
  if (name.find_first_of("/\\") != std::string::npos || !IsConfinedPath(path + name)) {
    throw std::invalid_argument("Refusing to write outside the picture folder: " + path + name);
  }
  Files::Write(path + name, bytes);
}

void ServerAdvertsBase::SaveFileFrom64(const std::string& path, std::string_view base64,
                                       const std::string& name) {
  SaveFile(path, Base64::Decode(base64), name);
}

std::string ServerAdvertsBase::GetPersistentPath() const {
  // Joining with an empty component only adds the closing separator: "data" becomes "data/".
  return Files::PersistentFolder() / "";
}

SpritePtr ServerAdvertsBase::LoadPersistentImage(const std::string& path) {
  if (IsConfinedPath(path)) return Files::Exists(path) ? ReadPictureOrLog(path) : nullptr;
  Log::Error("Refusing to read outside the picture folder: " + path);
  return nullptr;
}

void ServerAdvertsBase::AddPngRequest(std::string url, std::string name, size_t max_bytes) {
  auto& list = m_PngRequests.value();
  const auto request = std::make_shared<PngRequest>(std::move(url), std::move(name));
  // The limit has to be in place before `Request`, which starts the transfer.
  request->MaxBytes = max_bytes;
  Request(request);
  list.push_back(request);
}

void ServerAdvertsBase::Stop() {
  DropDocumentRequest();
  m_PngRequests.reset();
  listed_for_.reset();
}

}  // namespace library
