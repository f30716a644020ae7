#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/picture_decoding.h"
#include "engine/render/sprite.h"

namespace engine {

/// The size at which a picture of `size` pixels is kept for a window of `window`: no picture is drawn larger
/// than covering the window, so it need be no larger than that, in its own proportions. Never enlarged.
Vec2i KeptSize(Vec2i size, Vec2i window);

/// The pictures outside the atlas, each a texture of its own. A picture is decoded and shrunk away from the
/// frame as soon as it is asked for, so a frame that draws it soon after only uploads it; one that comes
/// sooner waits for the thread, as it would for decoding it itself. Pixels that are not drawn within
/// `kFramesHeld` frames are let go, and decoded again for the frame that draws them, which waits. When the
/// window grows past what a picture was kept for, it is decoded again, larger, and takes its new pixels at
/// the start of a frame. Its sprite keeps the picture's own size throughout. Its memory is given back when
/// nobody shows it any more.
class KeptPictures {
 public:
  static constexpr int kFramesHeld = 10;

  KeptPictures();

  /// The picture `pictures/NAME.png`, or null if there is none.
  SpritePtr Load(const std::string& name);

 private:
  /// A picture whose texture has not yet been drawn.
  struct Undrawn {
    std::optional<PictureDecoding> decoding;
    int frames_held = 0;
  };

  struct Kept {
    std::weak_ptr<const Sprite> sprite;
    Vec2i size;  ///< The file's.
    std::weak_ptr<Undrawn> undrawn;
    std::optional<PictureDecoding> larger;
  };

  /// Lets go of what has waited too long to be drawn, starts a larger copy of each picture that the window
  /// has outgrown, and takes those that are done.
  void FollowWindow();

  std::map<std::string, Kept> by_name_;
  Vec2i window_;
};

}  // namespace engine
