#include "library/util/network/cached_json.h"

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "library/functional/log.h"
#include "library/util/general/encodings.h"
#include "library/util/network/web_request_helpers.h"

namespace library {
namespace {

Task<Option<std::string>> DownloadTextAsync(const std::string& url) {
  HttpRequest request{.url = url};
  const auto credential = Settings::Get<std::string>("cached_texts.credential");
  if (!credential.empty())
    request.headers.emplace_back("Authorization", "Basic " + Base64::Encode(credential));
  return WebRequestHelpers::Download(std::move(request));
}

Task<> SaveToLocalCache(std::string text, std::string path) {
  co_await NextFrame();
  Files::Write(path, text);
}

}  // namespace

CachedText::CachedText(std::string file_name)
    : fileName(std::move(file_name)),
      cachePath(Files::PersistentFolder().string() + "/CachedTexts/" + fileName + ".json") {}

Task<bool> CachedText::ReadFile(CachedText self, Reader read) {
  if (!Files::Exists(self.cachePath)) co_return false;
  co_await NextFrame();
  try {
    co_return self.TryDeserializeOrLog(Files::Read(self.cachePath), read);
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  co_return false;
}

Task<bool> CachedText::Download(CachedText self, std::string url, Reader read) {
  const Option<std::string> text = co_await DownloadTextAsync(url);
  if (!text || !self.TryDeserializeOrLog(*text, read)) co_return false;
  SaveToLocalCache(*text, self.cachePath);
  co_return true;
}

bool CachedText::TryDeserializeOrLog(const std::string& text, const Reader& read) const {
  try {
    if (const Node document = ParseJson(text); !document.IsNull()) {
      read(document);
      return true;
    }
    Log::Error("Could not parse json of file " + fileName + ".");
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  return false;
}

}  // namespace library
