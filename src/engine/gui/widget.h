#pragma once

#include "engine/base/quick_cast.h"
#include "engine/gui/rect_transform.h"

namespace engine {

/// Base of the components that work on their object's rectangle. The object gets a `RectTransform` if it has
/// none, and the layout around it is renewed when the component comes or goes.
class Widget : public Component {
 public:
  DECLARE_TYPE(Widget, Component);

  RectTransform& GetRectTransform() const;
  const Rect& GetRect() const { return GetRectTransform().GetRect(); }

  /// The point of the object's own space that lies under a pixel of the screen.
  Vec2 ScreenToLocal(Vec2 pixel) const;
  /// Whether a pointer at this point of the object's own space stops here.
  virtual bool Catches(Vec2 /*local*/) const { return false; }

  void OnLoaded() override { GetRectTransform(); }
  void OnActivated() override { MarkLayoutDirty(); }
  void OnDeactivated() override { MarkLayoutDirty(); }

 protected:
  void MarkLayoutDirty() const;

 private:
  mutable Handle<RectTransform> rect_transform_;
};

/// Calls `visit` with each component of `object` that is a `T`, enabled and active. Allocates nothing.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, const Visit& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (auto* match = component.IsActiveAndEnabled() ? QuickCast<T>(&component) : nullptr) visit(*match);
  }
}

/// The first such component, or null.
template <class T>
T* FirstRunning(const SceneObject& object) {
  T* first = nullptr;
  ForEachRunning<T>(object, [&](T& match) { first = first ? first : &match; });
  return first;
}

}  // namespace engine
