#pragma once

// Lines through objects: cords, outlines, and guides for whoever builds a prop.

#include "engine/render/line_renderer.h"
#include "game/game.h"

namespace game {

/// Draws a closed outline through some objects, where they stand now.
class LineRendererContours : public Component {
 public:
  DECLARE_TYPE(LineRendererContours, Component);

  void SetVertices(std::vector<Handle<SceneObject>> vertices);
  void ClearPoints();
  void CreateContours();
  void CheckComponents();

  Handle<LineRenderer> m_Contour;
  std::vector<Handle<SceneObject>> m_Vertices;
};

/// A cord through its children "Wire1", "Wire2" and so on, to `m_EndPoint`.
class LineRendererFromPoints : public Component {
 public:
  DECLARE_TYPE(LineRendererFromPoints, Component);

  void OnStart() override;
  void OnFrame() override;

  Handle<SceneObject> m_EndPoint;
  float m_Z = 0;  ///< The cord's depth. Below 0.1 it takes the end point's.
  std::vector<Handle<SceneObject>> m_Points;
  Handle<LineRenderer> m_Renderer;
};

/// A straight line between two objects.
class LineRendererOfTransforms : public Component {
 public:
  DECLARE_TYPE(LineRendererOfTransforms, Component);

  void OnStart() override;
  void OnFrame() override;

  Handle<SceneObject> m_Point1, m_Point2;
  Handle<LineRenderer> m_LineRenderer;
};

/// Outlines its collider in `preview --gizmos`. It does nothing in the app.
class DrawPolyCollider : public Component {
 public:
  DECLARE_TYPE(DrawPolyCollider, Component);

  void OnEditorGizmos();

  Color m_Color{1, 0, 0, 1};
};

}  // namespace game
