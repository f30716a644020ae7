#pragma once

#include "engine/scene/component.h"
#include "game/world/characters/condition_type.h"

namespace engine {
class Collider;
}

namespace game {

class HatTrigger;

/// The cure of a tool that must be held against a head for some time, in one go.
class HeadTreatment {
 public:
  HeadTreatment(ConditionType cures, float seconds) : cures_(cures), seconds_(seconds) {}

  void OnContactEnter(const engine::Collider& other);
  void OnContactExit(const engine::Collider& other);
  /// Once in every frame for which a finger has the tool.
  void Hold();

 private:
  ConditionType cures_;
  float seconds_;
  engine::Handle<HatTrigger> m_Head;
  float m_TriggerTime = 0;
};

}  // namespace game
