#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game {

class GravityObject;
class ObjectBottom;

/// The soft shadow under a thing's foot line, while the thing stands on the ground.
class RestingShadow : public Renderer {
 public:
  DECLARE_TYPE(RestingShadow, Renderer);

  float Depth() const override;
  std::optional<Rect> WorldBounds() const override;
  void Draw(DrawList& list) override;

  SpritePtr sprite;

 private:
  /// The first component of the kind on the object, kept while it lives. Components only ever join after
  /// the others, so no search could find another first meanwhile.
  template <class T>
  Handle<T> Known(Handle<T>& known) const {
    if (!known) known = GetComponent<T>();
    return known;
  }
  bool IsResting() const;

  // Found once rather than every frame.
  mutable Handle<ObjectBottom> feet_;
  mutable Handle<GravityObject> thing_;
};

}  // namespace game
