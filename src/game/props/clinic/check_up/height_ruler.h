#pragma once

// The height ruler: its sliding bar, the place under that, and its board.

#include "game/props/clinic/handling/rubbing_noise.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/objects/moving_object.h"

namespace engine {
class WorldText;
}

namespace game {

class UITweener;

/// The bar, which reads 0.00 at the lower limit of its drag and 2.00 at the upper.
class HeightRuler : public MovingObject {
 public:
  DECLARE_TYPE(HeightRuler, MovingObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  void CalcHeight();

  float m_HeightValue = 0;
  Handle<WorldText> m_Text;

 private:
  Handle<AudioSource> m_Audio;
  RubbingNoise noise_;
};

/// Where a patient stands to be measured. Only a finger moves the bar.
class HeightRulerSnapper : public SnapperHolder {
 public:
  DECLARE_TYPE(HeightRulerSnapper, SnapperHolder);

  void OnSnapped(Snapper& thing) override;

  Handle<SceneObject> m_CharacterTop;
  Handle<HeightRuler> m_HeightTop;
};

/// The board, which answers a press while nobody stands at it.
class HeightBarInteraction : public InteractableObject {
 public:
  DECLARE_TYPE(HeightBarInteraction, InteractableObject);

  void ActionDown(Vec3 pointer) override;

  Handle<HeightRulerSnapper> m_HeightSnapper;
  Handle<UITweener> m_Tween;  ///< Optional.
};

}  // namespace game
