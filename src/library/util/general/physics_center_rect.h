#pragma once

#include "engine/render/camera.h"
#include "library/library.h"

namespace library {

/// Keeps its object under the centre of the screen. It needs a camera before its first frame.
class PhysicsCenterRect : public Component {
 public:
  DECLARE_TYPE(PhysicsCenterRect, Component);

  void SetMainCamera(Handle<Camera> camera) { m_Camera = camera; }
  void OnLateFrame() override { Refresh(); }

  bool m_X = false, m_Y = false;  ///< The axes on which it follows.
  Vec2 m_MinMax;                  ///< The least and the greatest x.

 protected:
  void Refresh();

 private:
  Handle<Camera> m_Camera;
};

/// A marker with no behaviour.
class SpriteRendererSortingHelper : public Component {
 public:
  DECLARE_TYPE(SpriteRendererSortingHelper, Component);
};

}  // namespace library
