#pragma once

// Small components that set something up for their object, or only hold data for it.

#include <span>

#include "engine/scene/component.h"
#include "game/world/callback.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

namespace game {

/// Tells another component whenever this object is shown.
class ActionOnEnable : public Component {
 public:
  DECLARE_TYPE(ActionOnEnable, Component);

  void OnActivated() override { ManualCall(); }
  void ManualCall() { m_Action(); }

  ActionDelegate m_Action;
};

/// How a thing lies on one kind of ground.
struct GroundTypeAndRotation {
  DECLARE_TYPE(GroundTypeAndRotation);

  LayerMask m_Mask;
  Vec3 m_Angle;
  Vec3 m_GroundCenter;
  float m_GroundWidth = 0;
};

/// How its object lies on each kind of ground.
class AngleDependingOnGround : public Component {
 public:
  DECLARE_TYPE(AngleDependingOnGround, Component);

  std::vector<GroundTypeAndRotation> m_Rotations;
};

/// Gives the filled part of its sprite a colour of its own.
class CreateMaterialInstance : public Component {
 public:
  DECLARE_TYPE(CreateMaterialInstance, Component);

  void OnStart() override;

  Color m_Color;
};

/// Puts all that its object shows into one render queue.
class SetRenderQueue : public Component {
 public:
  DECLARE_TYPE(SetRenderQueue, Component);

  void OnActivated() override;
  static void SetQueue(std::span<const Handle<Renderer>> renderers, int queue);

  int queue = 2002;
};

/// Stretches its object's line from there to another object.
class LineP2P : public Component {
 public:
  DECLARE_TYPE(LineP2P, Component);

  void OnStart() override;
  void OnFrame() override;

  Handle<SceneObject> m_End;
  bool m_LastPoint = false;  ///< The line keeps its own depth, and ends `m_EndOffset` from `m_End`.
  Vec3 m_EndOffset;
  Vec3 m_newPos;

 private:
  Handle<LineRenderer> line_;
};

}  // namespace game
