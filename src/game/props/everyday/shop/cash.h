#pragma once

// The shop's register.

#include "game/world/objects/custody.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class WorldText;
}

namespace game {

class CashDrawer;
class TweenLocalPosition;

/// The register. A tap opens or shuts its drawer, and whatever is held over it gets a price and a beep.
class Cash : public InteractableObject {
 public:
  DECLARE_TYPE(Cash, InteractableObject);

  void OnStart() override;
  void OnActivated() override { m_TimeEnabled = Time::Now(); }
  void ActionClick(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void ToggleDrawer(bool open);

  Handle<CashDrawer> m_CashDrawer;

 private:
  Routine DelayedBeep(Handle<SceneObject> goods);
  void Flash();

  bool m_IsOpened = false;
  Handle<TweenLocalPosition> m_DrawerTween;
  Vec3 m_OpenedPosition, m_ClosedPosition;
  Handle<WorldText> m_Text;
  Handle<SceneObject> m_TriggerLight;
  Handle<SceneObject> m_Target;  ///< What is over the scanner.
  RoutineHandle m_Routine;
  float m_TimeEnabled = 0;
};

/// The register's drawer. While it is open it takes notes, and lays them like its child "Reference".
class CashDrawer : public InteractableObject, public IKeeper {
 public:
  DECLARE_TYPE(CashDrawer, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void LetGoOf(SceneObject& note) override;

  bool m_IsOpened = false;
  Handle<Cash> m_Cash;

 private:
  void Take(GravityObject& note);
  void MoveToDrawer(SceneObject& note);
  static void MoveOutOfDrawer(SceneObject& note);

  Handle<SceneObject> m_TargetPosition;
};

}  // namespace game
