#pragma once

#include "engine/time/task.h"
#include "library/functional/option.h"
#include "library/util/resources/json_exts.h"

namespace library {

/// The file and the download behind a `CachedJson`. Every failure is logged.
class CachedText {
 public:
  /// Is given the parsed document, and throws to reject it.
  using Reader = std::function<void(const Node&)>;

  explicit CachedText(std::string file_name);

  /// These say whether `read` has taken a document.
  Task<bool> TryLoadLocally(Reader read) const { return ReadFile(*this, std::move(read)); }
  Task<bool> TryLoadFromRemote(std::string url, Reader read) const {
    return Download(*this, std::move(url), std::move(read));
  }

 private:
  static Task<bool> ReadFile(CachedText self, Reader read);
  static Task<bool> Download(CachedText self, std::string url, Reader read);
  bool TryDeserializeOrLog(const std::string& text, const Reader& read) const;

  std::string fileName, cachePath;
};

/// A JSON document from a server, with a copy on the device. It is fetched with the HTTP Basic credential in
/// the setting "cached_texts.credential".
template <class TSerializable>
class CachedJson {
 public:
  explicit CachedJson(std::string file_name) : text_(std::move(file_name)) {}

  Task<Option<TSerializable>> TryLoadCurrentLocal() const {
    const auto record = std::make_shared<TSerializable>();
    return Once(text_.TryLoadLocally(ReaderInto(record)), record);
  }
  /// Always downloads. A document that parses replaces the copy.
  Task<Option<TSerializable>> LoadAndCache(const std::string& url) const {
    const auto record = std::make_shared<TSerializable>();
    return Once(text_.TryLoadFromRemote(url, ReaderInto(record)), record);
  }

 private:
  static CachedText::Reader ReaderInto(std::shared_ptr<TSerializable> record) {
    return [record](const Node& document) { *record = JsonExts::ToObjectFaster<TSerializable>(document); };
  }
  static Task<Option<TSerializable>> Once(Task<bool> loading, std::shared_ptr<TSerializable> record) {
    const bool loaded = co_await loading;
    co_return loaded ? Some(std::move(*record)) : None;
  }

  CachedText text_;
};

}  // namespace library
