#pragma once

#include "game/world/holders/snapper.h"

namespace game {

class TweenRotation;

/// The shopping trolley, whose handle "ShopBagHolder" stands up while a finger or a person has it.
class ShopCart : public Snapper {
 public:
  DECLARE_TYPE(ShopCart, Snapper);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  void AnimateHolder(bool pickup);

 private:
  Handle<TweenRotation> m_RotationTween;
};

}  // namespace game
