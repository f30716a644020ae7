#pragma once

#include <vector>

#include "engine/gui/pointer_events.h"

namespace engine {

/// One finger, or the mouse, as the GUI sees it: turns its moves, presses and releases into calls to
/// handlers.
class GuiPointer {
 public:
  explicit GuiPointer(int id) { event_.pointer_id = id; }

  bool IsOverGui() const { return static_cast<bool>(event_.hit); }

  /// How many calls all pointers have made to handlers so far. Any of them may have changed the GUI.
  static uint64_t HandlerCalls() { return handler_calls_; }

  /// Comes first in each of the pointer's frames; `hit` is what `EventSystem::HitAt` finds there.
  void MoveTo(Vec2 position, Handle<SceneObject> hit);
  void Press();
  void Hold();
  void Release(bool may_click);
  void TurnWheel(Vec2 notches);
  /// The finger has lifted, or the mouse has left the window.
  void Leave() { HoverOver(nullptr); }

 private:
  template <class Handler>
  using Handlers = std::vector<Handle<Handler>>;

  template <class Handler>
  void Send(const Handlers<Handler>& handlers, void (Handler::*call)(const PointerEvent&)) const;
  void HoverOver(Handle<SceneObject> hit);
  void StartDrag();

  // Everything runs on the main thread.
  static inline uint64_t handler_calls_ = 0;

  PointerEvent event_;
  Handlers<IHoverHandler> hovered_;
  Handlers<IPressHandler> pressed_;
  Handlers<IClickHandler> clickable_;
  Handlers<IDragHandler> draggable_;
  bool dragging_ = false;
};

}  // namespace engine
