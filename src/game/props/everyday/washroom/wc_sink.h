#pragma once

#include "game/world/objects/interactable_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A tap that a touch turns on and off. A container that is held in its collider fills while it runs.
class WC_Sink : public InteractableObject {
 public:
  DECLARE_TYPE(WC_Sink, InteractableObject);

  void ActionClick(Vec3 pointer) override;

  CustomSoundType m_Sound = CustomSoundType::Null;
  Handle<SceneObject> m_On;  ///< Hidden while the water runs.
  Handle<ParticleSystem> m_Water;
};

}  // namespace game
