#pragma once

#include "game/world/holders/mount_only.h"
#include "game/world/mounts/mount_refactor.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Jewellery, which sparkles as it is put on.
class JeweleryMount : public MountRefactor {
 public:
  DECLARE_TYPE(JeweleryMount, MountRefactor);

  void OnStart() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;

 private:
  Handle<ParticleSystem> m_Particle;
};

/// Lets jewellery hang on a stand, whose `SnapperHolder` then counts as taken.
class JeweleryMountOnly : public MountOnly {
 public:
  DECLARE_TYPE(JeweleryMountOnly, MountOnly);

  void OnStart() override;
  void ApplyMountVisual() override;
  void ResetVisual() override;

  std::string m_TargetName;  ///< That of the stands that it fits.

 protected:
  bool CanAddToTarget(SceneObject& target) override;
  void SetClosestTarget() override;

 private:
  void MarkStand(bool taken);
};

}  // namespace game
