#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/packed_pixels.h"
#include "engine/render/picture_decoding.h"
#include "engine/render/sprite.h"

namespace engine {

/// The size at which a picture of `size` pixels is kept for a window of `window`: no picture is drawn larger
/// than covering the window, so it need be no larger than that, in its own proportions. Never enlarged.
Vec2i KeptSize(Vec2i size, Vec2i window);

/// The pictures outside the atlas, each a texture of its own. A picture is decoded, shrunk and packed away
/// from the frame as soon as it is asked for or readied, and its packed pixels stay, a few hundred KiB for a
/// poster: the frame that first draws it only unpacks and uploads them, and waits for the thread if it comes
/// sooner; unpacked ahead (`UnpackAhead`), it only uploads them. When the window grows past what a picture
/// was kept for, it is decoded again, larger, and a picture on view takes its new pixels at the start of a
/// frame. Its sprite keeps the picture's own size throughout. Its texture is let go when nobody shows it any
/// more, and its pixels when no frame has drawn it for `kFramesUnseen` frames, until one draws it again and
/// unpacks them again.
class KeptPictures {
 public:
  /// As long as the atlas keeps a page that is not drawn.
  static constexpr int kFramesUnseen = Atlas::kFramesKept;

  KeptPictures();

  /// The picture `pictures/NAME.png`, or null if there is none.
  SpritePtr Load(const std::string& name);
  /// Starts decoding it for a `Load` to come, if it is not known yet.
  void Ready(const std::string& name) { Find(name); }
  /// For the frame that is about to draw a picture loaded for the first time: starts unpacking its kept
  /// pixels on a thread of its own, so that the frame waits only for what is left when it uploads them.
  /// Nothing for a sprite that is not such a picture, or whose pixels are still being decoded.
  void UnpackAhead(const Sprite& sprite);

 private:
  /// One picture file.
  struct Kept {
    Vec2i size;  ///< The file's.
    std::optional<PackedPixels> pixels;
    std::optional<PictureDecoding> decoding;  ///< Of newer pixels than those.
    Vec2i newest;                             ///< The size of the newest pixels, those on their way included.
    std::weak_ptr<const Sprite> sprite;
    bool drawn = false;  ///< Whether the sprite's texture has taken its pixels.
    /// Of `UnpackAhead`, until the texture takes them or nobody shows the sprite.
    std::future<Bitmap> unpacking;
    uint64_t listings = 0;  ///< Of the texture, as last seen.
    int frames_unseen = 0;  ///< Since its texture was last drawn.

    /// The newest pixels, waiting for those on their way; clear if the file could not be decoded.
    Bitmap Newest();
    /// Takes what the decoding gave, if it could be decoded, in place of the pixels.
    void TakeDecoded(std::optional<PackedPixels> packed);
    /// Lets go of the pixels that the sprite's texture took, if no frame has drawn it for long.
    void LetGoUnseen(const Sprite& sprite, const std::shared_ptr<Kept>& self);
  };

  /// The picture of that name, asked to be decoded when it is first known; null if there is no such file.
  std::shared_ptr<Kept> Find(const std::string& name);
  void Decode(Kept& kept, std::string png) const;
  /// Starts a larger copy of each picture that the window has outgrown, and takes those that are done.
  void FollowWindow();

  std::map<std::string, std::shared_ptr<Kept>> by_name_;
  Vec2i window_;
};

}  // namespace engine
