#include "library/util/network/async_image.h"

namespace library {

DEFINE_TYPE(AsyncImage) {
  FIELD(_image);
  FIELD(_loadingImage);
}

AsyncImage::Init::Init(AsyncImage& backing) : backing(backing) {
  backing.destroyed_.Token().OnCancelled([source = tokenSource] { source->Cancel(); });
  backing._image->Owner().SetActive(false);
}

void AsyncImage::Init::LoadLocalImage(LocalContent image_data) const {
  const CancellationToken token = ReplaceToken();
  ShowWhenLoaded(*this, CachedTexture::GetOrCreate(image_data.id).TryLoadCurrentLocal(image_data, token),
                 token);
}

void AsyncImage::Init::LoadRemoteImage(RemoteContent remote, Option<LocalContent> local_default) const {
  if (local_default && local_default->id != remote.id) {
    Log::Error("Local default id does not match remote id! " + local_default->id + " != " + remote.id);
    local_default = None;
  }
  const CancellationToken token = ReplaceToken();
  StartAnimation();
  ShowWhenLoaded(*this, CachedTexture::GetOrCreate(remote.id).LoadAndCache(remote, local_default, token),
                 token);
}

CancellationToken AsyncImage::Init::ReplaceToken() const {
  std::exchange(*tokenSource, CancellationSource()).Cancel();
  return tokenSource->Token();
}

Task<> AsyncImage::Init::ShowWhenLoaded(Init self, CachedTexture::Loading loading, CancellationToken token) {
  const Option<SpritePtr> texture = co_await loading;
  if (texture && !token.IsCancelled() && self.backing) self.UpdateImage(**texture);
}

void AsyncImage::Init::UpdateImage(const Sprite& texture) const {
  const auto sprite = std::make_shared<Sprite>(texture);
  sprite->pivot = Vec2(0.5f);
  sprite->border = {};
  StopAnimation();
  backing->_image->Owner().SetActive(true);
  backing->_image->SetSprite(sprite);
  Layout::MarkDirty(backing->Owner());
  _currentSprite.Set(Some<SpritePtr>(sprite));
}

}  // namespace library
