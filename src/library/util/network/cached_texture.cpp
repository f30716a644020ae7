#include "library/util/network/cached_texture.h"

#include <map>

#include "engine/base/app_wide.h"
#include "engine/platform/files.h"
#include "library/util/network/picture_files.h"
#include "library/util/network/web_request_helpers.h"
#include "library/util/pref_val.h"

namespace library {
namespace {

struct Registry {
  std::map<std::string, CachedTexture> cache;
};

CachedTexture::Loading TryLoadFromResources(std::string path, CancellationToken token) {
  co_await NextFrame().OrCancel(token);
  co_return OptionFn::A(Sprite::Load(path));
}

}  // namespace

CachedTexture::CachedTexture(std::string image_id)
    : imageId(std::move(image_id)),
      cachePath(Files::PersistentFolder().string() + "/CachedTextures/" + imageId + ".png"),
      versionPref(PrefVal::UInt(imageId, 0)) {}

CachedTexture& CachedTexture::GetOrCreate(const std::string& file_name) {
  return AppWide<Registry>().cache.try_emplace(file_name, CachedTexture(file_name)).first->second;
}

bool CachedTexture::HasSafeIdOrLog() const {
  if (IsConfinedPath(imageId)) return true;
  Log::Error("Refusing a picture id that leads out of the cache folder: " + imageId);
  return false;
}

CachedTexture::Loading CachedTexture::TryLoadCurrentLocal(LocalContent local, CancellationToken token) {
  if (!HasSafeIdOrLog()) co_return None;
  const Option<SpritePtr> cached = co_await LoadFromCache(token);
  if (cached) co_return cached;
  co_return co_await TryLoadFromResources(local.resourcePath, token);
}

CachedTexture::Loading CachedTexture::LoadAndCache(RemoteContent image, Option<LocalContent> local_default,
                                                   CancellationToken token) {
  if (!HasSafeIdOrLog()) co_return None;
  if (versionPref.Get() == image.version) {
    const Option<SpritePtr> cached = co_await LoadFromCache(token);
    if (cached) co_return cached;
  }
  const Loading loading = local_default && local_default->version == image.version
                              ? TryLoadFromResources(local_default->resourcePath, token)
                              : TryLoadFromRemote(image, token);
  co_return co_await loading;
}

CachedTexture::Loading CachedTexture::LoadFromCache(CancellationToken token) {
  if (!Files::Exists(cachePath)) co_return None;
  co_await NextFrame();
  if (!token.IsCancelled()) co_return OptionFn::A(ReadPictureOrLog(cachePath));
  Log::Exception(Cancelled());
  co_return None;
}

CachedTexture::Loading CachedTexture::TryLoadFromRemote(RemoteContent image, CancellationToken token) {
  const Option<std::string> bytes = co_await WebRequestHelpers::Get(image.url, 0);
  if (!bytes) co_return None;
  Bitmap picture;
  try {
    picture = DecodePicture(*bytes, image.url);
  } catch (const std::runtime_error&) {
    WebRequestHelpers::LogFailure(image.url, "The answer is not a picture, or too large a one");
    co_return None;
  }
  SaveToLocalCache(picture, image.version, token);
  co_return Some(ToTexture(std::move(picture)));
}

Task<> CachedTexture::SaveToLocalCache(Bitmap picture, uint32_t version, CancellationToken token) {
  co_await NextFrame().OrCancel(token);
  Files::Write(cachePath, picture.EncodePng());
  versionPref.Set(version);
}

}  // namespace library
