#include "library/util/network/server_request.h"

#include "engine/platform/preferences.h"
#include "library/util/network/picture_files.h"

namespace library {

void ServerRequest::SetData(std::string data) {
  if (data.empty()) throw std::runtime_error("Empty data received");
  Data = std::move(data);
}

void ServerRequest::Reset() {
  Data.clear();
  State = ServerRequestState::Initial;
}

bool PngRequest::Run() {
  Www = std::make_shared<HttpTransfer>(HttpRequest{.url = m_Url, .max_bytes = MaxBytes});
  return true;
}

void PngRequest::Completed() {
  RequirePicture(Data, m_Url);
  Www.reset();
}

void PngRequest::Reset() {
  ServerRequest::Reset();
  m_Texture.reset();
}

const SpritePtr& PngRequest::GetTexture() {
  if (!m_Texture && State == ServerRequestState::Completed) m_Texture = ToTexture(DecodePicture(Data, m_Url));
  return m_Texture;
}

JsonRequestBase::JsonRequestBase(std::string url, std::string json, const std::string& type_name,
                                 const std::string& version)
    : m_Url(std::move(url)), m_IniJson(std::move(json)), cache_key_("Json_" + type_name + "_" + version) {}

bool JsonRequestBase::Run() {
  if (CompleteFromCache()) return false;
  Www = std::make_shared<HttpTransfer>(
      HttpRequest{.url = m_Url, .form = {{"text", m_IniJson}}, .max_bytes = MaxBytes});
  return true;
}

bool JsonRequestBase::CompleteFromCache() {
  Data = GetCached();
  if (Data.empty()) return false;
  try {
    Completed();
  } catch (const ContentError&) {
    ForgetCached();
    Reset();
    return false;
  }
  Www.reset();
  State = ServerRequestState::Completed;
  return true;
}

void JsonRequestBase::Completed() {
  Parse(Data);
  m_Json = Data;
  SaveCache(m_Json);
}

void JsonRequestBase::Reset() {
  ServerRequest::Reset();
  m_Json.clear();
}

void JsonRequestBase::SaveCache(const std::string& json) const {
  Preferences::SetString(cache_key_, json);
  Preferences::Save();
}

void JsonRequestBase::ForgetCached() const {
  Preferences::DeleteKey(cache_key_);
  Preferences::Save();
}

std::string JsonRequestBase::GetCached() const {
  return Preferences::GetString(cache_key_);
}

}  // namespace library
