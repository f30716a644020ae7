#pragma once

#include "game/props/clinic/nursery/baby.h"
#include "game/world/holders/snapper_holder.h"

namespace game {

/// A cot, potty or other place that poses a baby. One that is named "BabyToilet" toots.
class BabySnapperHolder : public SnapperHolder {
 public:
  DECLARE_TYPE(BabySnapperHolder, SnapperHolder);

  void OnStart() override;
  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;
  void PlayBabySound();

  BabyEmotion m_BabyEmotion = BabyEmotion::Idle;  ///< Shown just after the baby has arrived.
  std::string m_AnimationState;                   ///< A bool of the occupant's animator.
  bool m_RemoveDiapers = false;

 protected:
  void PlaySnapSound() override;

 private:
  void Pose(Snapper& thing, bool posed) const;
};

}  // namespace game
