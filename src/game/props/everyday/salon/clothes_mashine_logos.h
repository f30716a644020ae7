#pragma once

#include "game/world/objects/interactable_object.h"

namespace game {

/// The window of the logo machine, through which a row of shirts slides. Its children are their logos.
class ClothesMashineLogos : public Component {
 public:
  DECLARE_TYPE(ClothesMashineLogos, Component);

  void OnStart() override;
  /// Goes on by `step` logos, round and round.
  void SwitchLogo(int step);
  int GetIndex() const { return m_Index; }

  int m_Index = 0;

 private:
  std::vector<Handle<SceneObject>> m_Logos;
  Handle<SceneObject> m_Shirts;
};

/// An arrow of the logo machine.
class LogoArrow : public InteractableObject {
 public:
  DECLARE_TYPE(LogoArrow, InteractableObject);

  void ActionDown(Vec3 pointer) override;

  Handle<ClothesMashineLogos> logos;
  int step = 1;
};

}  // namespace game
