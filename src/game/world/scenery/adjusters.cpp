/*
 * Applies authored settings to an object's renderers and lines, or registers plain data for other
 * code to read. Some of it happens once at the start, the render queue is set at each activation,
 * and the line between two objects is renewed every frame.
 */
#include "game/world/scenery/adjusters.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game {

DEFINE_TYPE(ActionOnEnable) {
  OPERATION(ManualCall);
}

DEFINE_TYPE(GroundTypeAndRotation) {
  FIELD(m_Mask);
  FIELD(m_Angle);
  FIELD(m_GroundCenter);
  FIELD(m_GroundWidth);
}

DEFINE_TYPE(AngleDependingOnGround) {
  FIELD(m_Rotations);
}

DEFINE_TYPE(CreateMaterialInstance) {
  FIELD(m_Color);
}

void CreateMaterialInstance::OnStart() {
  GetComponent<SpriteRenderer>()->OwnMaterial()->color_under = m_Color;
}

DEFINE_TYPE(SetRenderQueue) {
  FIELD(queue);
}

void SetRenderQueue::OnActivated() {
  SetQueue(GetComponentsInChildren<Renderer>(), queue);
}

void SetRenderQueue::SetQueue(std::span<const Handle<Renderer>> renderers, int queue) {
  for (const Handle<Renderer>& renderer : renderers) renderer->queue = queue;
}

DEFINE_TYPE(LineP2P) {
  FIELD(m_End);
  FIELD(m_LastPoint);
  FIELD(m_EndOffset);
}

void LineP2P::OnStart() {
  line_ = GetComponent<LineRenderer>();
  OnFrame();
}

void LineP2P::OnFrame() {
  // Without an end the line keeps the points that it last had.
  if (!m_End) return;
  // With m_End at (3, 4, 9), this object at z 2 and an offset of (0, 1, 0), the line ends at (3,
  // 5, 2).
  if (m_LastPoint) m_newPos = WithZ(m_End->Position(), Position().z) + m_EndOffset;
  line_->SetPoint(0, Position());
  line_->SetPoint(1, m_LastPoint ? m_newPos : m_End->Position());
}

}  // namespace game
