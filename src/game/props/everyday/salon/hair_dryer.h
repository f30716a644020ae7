#pragma once

#include "game/world/holders/animation_snapper.h"
#include "game/world/lasting_routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TweenLocalPosition;

/// The chair under the hood dryer.
class ChairDryer : public AnimationSnapper {
 public:
  DECLARE_TYPE(ChairDryer, AnimationSnapper);

  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;

  Handle<Character> m_Character;
};

/// The hood, which a tap lowers or raises. Whoever sits under it comes out with an afro.
class HairDryer : public InteractableObject {
 public:
  DECLARE_TYPE(HairDryer, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;
  void TogglePosition(bool raised, bool after_afro);

  CustomSoundType m_Sound = CustomSoundType::Null;  ///< As it comes down over somebody.
  ExpressionType m_Emotion = ExpressionType::Neutral;
  Vec3 m_LoweredPosition;
  Handle<ChairDryer> m_Chair;

 private:
  Routine MakeAfro();
  void Blow(bool on);

  bool m_IsRaised = true;
  bool makingAfro = false;
  Vec3 m_RaisedPosition;
  Handle<TweenLocalPosition> m_Tween;
  Handle<ParticleSystem> m_Particle, m_Particle2;
  LastingRoutine drying_;
};

}  // namespace game
