#pragma once

#include <memory>

namespace engine {

/// A GL context that shares the textures of the one current where it was asked for, to be made current on
/// another thread, one thread at a time. Where the driver allows, it is made there on entering and let go on
/// leaving, so that the thread that asked does not wait the few milliseconds that a software driver takes to
/// make one, and what it holds goes while no thread is in it; what making one needs is kept.
class SharedContext {
 public:
  /// For the context current here; none if none is.
  static std::unique_ptr<SharedContext> ForCurrent();
  /// On the thread that asked for it, once no thread is in it.
  virtual ~SharedContext() = default;

  /// On the thread that is to use it: makes it, if it is not made yet, and makes it current there. Whether
  /// the driver gave one.
  virtual bool Enter() = 0;
  /// On that thread, after its last use there: makes it no longer current, and lets it go if it was made
  /// there.
  virtual void Leave() = 0;

 protected:
  SharedContext() = default;
};

/// Made with the window system's own calls on the thread that enters it, the context current here being
/// named as the one to share with: none where the window system is not one of those known.
std::unique_ptr<SharedContext> EglContextSharing();
std::unique_ptr<SharedContext> GlxContextSharing();
/// Made here, through SDL, which can only share with the context current on the thread that makes one, and
/// kept until the end.
std::unique_ptr<SharedContext> SdlContextSharing();

}  // namespace engine
