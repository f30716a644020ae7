#pragma once

#include <functional>
#include <memory>

#include "engine/base/handle.h"
#include "engine/math/vector.h"
#include "engine/time/wait.h"

namespace engine {

class Graphic;
class RectTransform;
class SceneObject;

/// A short motion of one value from where it is now. It runs by itself, also on an inactive object, whether
/// or not this handle is kept. It is dropped, without completing, when its target is destroyed or another
/// such motion starts on it.
class GuiTween {
 public:
  enum class Ease { Linear, OutQuad, InOutQuad };

  /// To a world position; `snapping` rounds each step to whole units.
  static GuiTween Move(SceneObject& object, Vec3 to, float seconds, bool snapping = false);
  static GuiTween MoveAnchored(RectTransform& rect, Vec2 to, float seconds);
  static GuiTween Fade(Graphic& graphic, float to_alpha, float seconds);

  /// `OutQuad` unless told otherwise.
  GuiTween SetEase(Ease ease) const;
  GuiTween UseUnscaledTime() const;
  GuiTween OnComplete(std::function<void()> action) const;

  bool IsRunning() const;
  void Cancel() const;
  /// Waits until it has completed or been dropped.
  Wait Finished() const;

 private:
  struct Motion;
  class Runner;

  GuiTween(Object& target, float seconds, std::function<void(float)> apply);

  std::shared_ptr<Motion> motion_;
};

}  // namespace engine
