/*
 * These components feed points to a LineRenderer, or to a guide line in the editor. The cords set
 * their points again every frame and so follow moving objects, while the contour is a snapshot
 * that has to be made again by CreateContours after its vertices move.
 */
#include "game/props/clinic/behaviours/lines.h"

#include "engine/physics/collider.h"
#include "game/world/scenery/guide_line.h"

namespace game {

DEFINE_TYPE(LineRendererContours) {}

void LineRendererContours::SetVertices(std::vector<Handle<SceneObject>> vertices) {
  // Has to come before the assignment, since it empties m_Vertices as well as the drawn line.
  ClearPoints();
  m_Vertices = std::move(vertices);
}

void LineRendererContours::ClearPoints() {
  m_Vertices.clear();
  CheckComponents();
  m_Contour->points.clear();
}

void LineRendererContours::CreateContours() {
  CheckComponents();
  m_Contour->world_space = false;
  m_Contour->width = 0.1f;
  std::vector<Vec3>& points = m_Contour->points;
  points.clear();
  // Points are relative to this object by subtraction alone, so its rotation and scale aren't
  // taken out of them.
  for (const auto& vertex : m_Vertices) points.push_back(WithZ(vertex->Position() - Position(), 0));
  // Repeating the first point closes the outline.
  if (!points.empty()) points.push_back(points.front());
}

void LineRendererContours::CheckComponents() {
  if (!m_Contour) m_Contour = Owner().GetOrAddComponent<LineRenderer>();
}

DEFINE_TYPE(LineRendererFromPoints) {
  FIELD(m_EndPoint);
  FIELD(m_Z);
}

void LineRendererFromPoints::OnStart() {
  m_Renderer = GetComponent<LineRenderer>();
  // Numbers are tried only up to the child count, so they should run from 1 without gaps. With
  // just Wire1 and Wire3 as children, the search ends at 2 and misses Wire3.
  for (int i = 1; i <= Owner().ChildCount(); ++i) {
    if (const auto point = Owner().Find(fmt::format("Wire{}", i))) m_Points.push_back(point);
  }
}

void LineRendererFromPoints::OnFrame() {
  if (!m_EndPoint) return;
  const float z = m_Z < 0.1f ? m_EndPoint->Position().z : m_Z;
  for (size_t i = 0; i < m_Points.size(); ++i) m_Renderer->SetPoint(i, WithZ(m_Points[i]->Position(), z));
  // The end point takes the index after the last wire: with three wires they are 0 to 2 and it is
  // 3.
  m_Renderer->SetPoint(m_Points.size(), WithZ(m_EndPoint->Position(), z));
}

DEFINE_TYPE(LineRendererOfTransforms) {
  FIELD(m_Point1);
  FIELD(m_Point2);
}

void LineRendererOfTransforms::OnStart() {
  m_LineRenderer = GetComponent<LineRenderer>();
}

void LineRendererOfTransforms::OnFrame() {
  // With either end missing, the line keeps the points it last had.
  if (!m_Point1 || !m_Point2) return;
  m_LineRenderer->SetPoint(0, m_Point1->Position());
  m_LineRenderer->SetPoint(1, m_Point2->Position());
}

DEFINE_TYPE(DrawPolyCollider) {
  FIELD(m_Color);
  OPERATION(OnEditorGizmos);
}

void DrawPolyCollider::OnEditorGizmos() {
  std::vector<Vec3> corners;
  // A polygon is preferred when the object has both kinds of collider.
  if (const auto polygon = GetComponent<PolygonCollider>()) {
    for (const Vec2& point : polygon->Points()) {
      corners.push_back(Owner().TransformPoint(WithZ(point, 0)) + WithZ(polygon->Offset(), 0));
    }
  } else if (const auto box = GetComponent<BoxCollider>()) {
    const Bounds bounds = box->WorldBounds();
    // The corners go round in order, so the line doesn't cross itself. A centre of (2, 1) with
    // extents (1, 0.5) starts at (1, 0.5) and goes on to (3, 0.5).
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      corners.push_back(WithZ(Vec2(bounds.center) + side * Vec2(bounds.extents), Position().z));
    }
  }
  if (corners.empty()) return;
  corners.push_back(corners.front());
  AddGuideLine(Owner(), std::move(corners), m_Color);
}

}  // namespace game
