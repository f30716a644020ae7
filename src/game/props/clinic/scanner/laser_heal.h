#pragma once

#include "engine/scene/component.h"
#include "game/world/characters/condition_type.h"
#include "game/world/holders/snapper_holder.h"

namespace engine {
class BoxCollider3D;
}

namespace game {

class Character;
class SurgeryLamp;

/// Heals a hurt head once the laser has shone on it for long enough, in however many goes.
class LaserHeal : public Component {
 public:
  DECLARE_TYPE(LaserHeal, Component);

  void OnFrame() override;
  void HealTarget(Character& c, ConditionType type);

  float m_Timer = 0;
  Handle<SceneObject> m_LaserPoint;
  Handle<SnapperHolder> m_Snapper;
  Handle<SurgeryLamp> m_Laser;
  Handle<BoxCollider3D> m_HeadCollider;  ///< Where the patient's head lies. It must reach to z 0.
};

}  // namespace game
