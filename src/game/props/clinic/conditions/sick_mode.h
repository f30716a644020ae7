#pragma once

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/characters/condition_type.h"

namespace engine {
class Animator;
}

namespace game {

class Character;

/// A patient's one condition: it shows it on the character, and clears it when the right treatment comes.
class SickMode : public Component {
 public:
  DECLARE_TYPE(SickMode, Component);

  /// An authored condition counts even while the patient sleeps in the strip.
  void OnLoaded() override { m_IsSick |= m_SickType != ConditionType::None; }
  /// Called by the character when it starts.
  void Init();
  /// Shows or clears a condition, with no sound or sparkle.
  void ApplyCondition(ConditionType type, bool value);
  /// What every treatment calls. The wrong one does nothing at all.
  void Heal(ConditionType type);

  /// The bone on which the healing sparkles, and where on it.
  Handle<SceneObject> m_EffectParent() const;
  Vec3 m_EffectOffset() const;

  bool m_IsSick = false;
  ConditionType m_SickType = ConditionType::None;

 private:
  void ShowSign(ConditionType type, bool shown);
  Routine Celebrate();

  bool m_Initialized = false;
  Handle<Animator> m_Animator;
  Handle<Character> m_Character;
};

}  // namespace game
