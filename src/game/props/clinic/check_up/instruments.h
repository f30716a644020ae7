#pragma once

// The small instruments that are held against a patient. None of them heals.

#include "game/world/mounts/arms_up_mount.h"

namespace engine {
class Animator;
}

namespace game {

class Character;

/// Held against somebody for a moment, it rises to a random reading, and later falls back.
class Thermometer : public InteractableObject {
 public:
  DECLARE_TYPE(Thermometer, InteractableObject);

  void ActionStay(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void ExpandTween();
  void ContractTween();

  Handle<SceneObject> m_FillObj;  ///< The column, whose y scale is the reading.
  Handle<Collider> m_Current;     ///< Whoever is being measured.
  float m_TimePassed = 0;
  bool m_Extended = false;  ///< This patient has had a reading.
};

/// The ear lamp, which shines while a finger holds it.
class EarTool : public ArmsUpMount {
 public:
  DECLARE_TYPE(EarTool, ArmsUpMount);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  Handle<SceneObject> m_Light;
};

/// The reflex hammer, which surprises whoever it touches and taps away for as long as it does.
class Hammer : public InteractableObject {
 public:
  DECLARE_TYPE(Hammer, InteractableObject);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  Handle<Character> m_Character;

 private:
  Handle<Animator> m_Animator;
};

}  // namespace game
