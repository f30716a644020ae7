#pragma once

// The bath has a place for a baby and one for a character, and takes one bather at a time.

#include "game/props/clinic/nursery/baby_snapper_holder.h"
#include "game/world/holders/animation_snapper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The drops that fall from a wet baby or character. Null for anything else.
Handle<ParticleSystem> DripsOf(const SceneObject& bather);

/// The baby's place. The baby goes in with a splash and comes out dripping.
class BabyBathSnapperHolder : public BabySnapperHolder {
 public:
  DECLARE_TYPE(BabyBathSnapperHolder, BabySnapperHolder);

  void OnSnapped(Snapper& baby) override;
  void OnReleased(Snapper& baby) override;

  Handle<SnapperHolder> m_Other;

 protected:
  bool CanTake(const Snapper& baby) const override;
};

/// The same for a character.
class BathAnimationSnapperHolder : public AnimationSnapper {
 public:
  DECLARE_TYPE(BathAnimationSnapperHolder, AnimationSnapper);

  void OnSnapped(Snapper& character) override;
  void OnReleased(Snapper& character) override;

  Handle<SnapperHolder> m_Other;

 protected:
  bool CanTake(const Snapper& character) const override;
};

/// The water, which splashes under a finger while nobody is in it.
class BabyBathInteraction : public InteractableObject {
 public:
  DECLARE_TYPE(BabyBathInteraction, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

 private:
  std::vector<Handle<SnapperHolder>> m_OtherCs;
};

}  // namespace game
