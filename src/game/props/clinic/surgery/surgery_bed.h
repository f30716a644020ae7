#pragma once

#include "game/props/clinic/scanner/resonance.h"

namespace game {

/// The operating table. Its patient follows the lever, under a blanket that rises to cover them.
class SurgeryBedSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(SurgeryBedSnapper, AnimationSnapper);

  void OnStart() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Handle<SceneObject> m_Blanket;
  std::string m_BlendName;  ///< The float of the patient's animator that takes the lever's value.
  Handle<ResonanceChairHorizontal> m_Button;
  Rect m_ColliderSettings;

 private:
  ColliderSwap m_InitColliderSettings;
};

}  // namespace game
