#pragma once

// A component hears of touches and the mouse by deriving from these interfaces, while it is enabled and
// active. An event goes to the object that was hit or else to its nearest ancestor that has a handler of the
// kind; hovering reaches all ancestors. Whoever heard a start also hears its end, even if it has been
// disabled meanwhile.

#include "engine/base/handle.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;

enum class PointerButton { Primary, Secondary };

/// Positions and distances are pixels, from the screen's lower left corner.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  ///< Since the last frame; at the start of a drag, since the press.
  Vec2 press_position;
  Vec2 wheel;  ///< Notches; y is positive away from the user.
  PointerButton button = PointerButton::Primary;
  int pointer_id = 0;
  Handle<SceneObject> hit;  ///< What lies under the pointer now.
};

/// A finger hovers from just before its press until just after its release.
class IHoverHandler {
 public:
  virtual void OnHoverStart(const PointerEvent& event) = 0;
  virtual void OnHoverEnd(const PointerEvent& event) = 0;

 protected:
  virtual ~IHoverHandler() = default;
};

/// A press ends at the release, wherever that is, or when it turns into the drag of another object.
class IPressHandler {
 public:
  virtual void OnPressStart(const PointerEvent& event) = 0;
  virtual void OnPressEnd(const PointerEvent& event) = 0;

 protected:
  virtual ~IPressHandler() = default;
};

/// A click is a press and a release on the same object, with no drag between them.
class IClickHandler {
 public:
  virtual void OnClicked(const PointerEvent& event) = 0;

 protected:
  virtual ~IClickHandler() = default;
};

/// A drag starts when a pressed pointer has moved further than a trembling finger would.
class IDragHandler {
 public:
  /// At the press: a drag may follow.
  virtual void OnDragPrepare(const PointerEvent& /*event*/) {}
  virtual void OnDragStart(const PointerEvent& /*event*/) {}
  virtual void OnDragMove(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}

 protected:
  virtual ~IDragHandler() = default;
};

/// The mouse wheel turned over the object.
class IWheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  virtual ~IWheelHandler() = default;
};

}  // namespace engine
