#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "library/util/stored_value.h"

namespace library {

/// A picture on a server.
struct RemoteContent {
  std::string id;  ///< Also the name of its cache file, and the key of its stored version.
  std::string url;
  uint32_t version = 0;
};

/// One of the app's own sprites, which equals a version of a picture on a server.
struct LocalContent {
  std::string id;
  uint32_t version = 0;
  std::string resourcePath;
};

/// A picture that is downloaded once for each version and then kept on the device. Failures are logged and
/// give none, as does an id that would lead out of the cache folder.
class CachedTexture {
 public:
  using Loading = Task<Option<SpritePtr>>;

  /// It lasts as long as the app.
  static CachedTexture& GetOrCreate(const std::string& file_name);

  /// The cached picture of whatever version, or else the app's own.
  Loading TryLoadCurrentLocal(LocalContent local, CancellationToken token = {});
  /// Exactly the version asked for: from the cache, from the app's own copy if that is of this version, or
  /// else from the server. Cancelling does not stop a download, but it does stop its being stored.
  Loading LoadAndCache(RemoteContent image, Option<LocalContent> local_default, CancellationToken token = {});

 private:
  explicit CachedTexture(std::string image_id);

  bool HasSafeIdOrLog() const;
  Loading LoadFromCache(CancellationToken token);
  Loading TryLoadFromRemote(RemoteContent image, CancellationToken token);
  Task<> SaveToLocalCache(Bitmap picture, uint32_t version, CancellationToken token);

  std::string imageId, cachePath;
  IStoredValue<uint32_t> versionPref;
};

}  // namespace library
