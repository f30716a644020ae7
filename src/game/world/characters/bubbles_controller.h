#pragma once

#include <map>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/characters/condition_type.h"

namespace game {

class Character;

/// Shows what ails a patient in a bubble over its head, while it is pressed and for a moment after.
class BubblesController : public Component {
 public:
  DECLARE_TYPE(BubblesController, Component);

  /// One patient and its bubble.
  struct SickCharacter {
    Handle<Character> m_Character;
    ConditionType m_SickType = ConditionType::None;
    Handle<SceneObject> m_HeadTransform;
    Handle<SceneObject> m_Bubble;
    bool m_Pressed = false;
    bool m_ShowingBubble = false;
    float m_TimePressed = 0;
  };

  void OnFrame() override;

  void RegisterSickCharacter(Character& patient, ConditionType condition);
  void UnregisterCharacter(const Character& patient);
  void RequestShowBubble(const Character& patient);
  void RequestHideBubble(const Character& patient);
  /// Its first record or null, good until the next registration.
  SickCharacter* GetSickCharacter(const Character& patient);

 private:
  void ShowBubble(SickCharacter& record);
  static void HideBubble(SickCharacter& record);

  std::map<ConditionType, Handle<SceneObject>> m_Bubbles;
  Vec3 m_Offset;  ///< From the head.
  Curve m_Animation = Curve::Identity();
  std::vector<SickCharacter> m_Characters;
};

}  // namespace game
