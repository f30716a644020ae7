#pragma once

#include "engine/gui/image.h"
#include "library/util/network/cached_texture.h"

namespace library {

/// A place in the GUI for a picture that takes a while to come. An `AsyncImage::Init` fills it.
class AsyncImage : public Component {
 public:
  DECLARE_TYPE(AsyncImage, Component);

  /// Runs the loads of one `AsyncImage`. Each cancels the one before, and a cancelled load changes nothing.
  /// Copies are the same companion.
  class Init {
   public:
    /// Hides the picture until one has arrived.
    explicit Init(AsyncImage& backing);

    void LoadLocalImage(LocalContent image_data) const;
    /// Shows the loading picture meanwhile, and leaves that up if the load fails.
    void LoadRemoteImage(RemoteContent remote, Option<LocalContent> local_default) const;
    IRxVal<Option<SpritePtr>> currentSprite() const { return _currentSprite; }

   private:
    static Task<> ShowWhenLoaded(Init self, CachedTexture::Loading loading, CancellationToken token);
    CancellationToken ReplaceToken() const;
    void UpdateImage(const Sprite& texture) const;
    void StartAnimation() const { backing->_loadingImage->Owner().SetActive(true); }
    void StopAnimation() const { backing->_loadingImage->Owner().SetActive(false); }

    Handle<AsyncImage> backing;
    std::shared_ptr<CancellationSource> tokenSource = std::make_shared<CancellationSource>();
    RxRef<Option<SpritePtr>> _currentSprite;
  };

  void OnDestroyed() override { destroyed_.Cancel(); }
  /// One that has never been active gets no `OnDestroyed`.
  ~AsyncImage() override { destroyed_.Cancel(); }

 private:
  Handle<Image> _image, _loadingImage;
  CancellationSource destroyed_;
};

}  // namespace library
