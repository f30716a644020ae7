#pragma once

// The toilets, and the cabin round one of them.

#include "engine/audio/audio_source.h"
#include "game/world/holders/animation_snapper.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TweenRotation;
class WCDoor;

/// A toilet's seat. Whoever sits down toots.
class ToiletAnimSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(ToiletAnimSnapper, AnimationSnapper);

 protected:
  void PlaySnapSound() override;
};

/// The seat in the cabin, which takes nobody through a shut door.
class SnapperToiletSeat : public ToiletAnimSnapper {
 public:
  DECLARE_TYPE(SnapperToiletSeat, ToiletAnimSnapper);

  Handle<WCDoor> m_Door;

 protected:
  bool CanTake(const Snapper& thing) const override;
};

/// Base of the door and the lid: something that a press opens and shuts, and whose touch area follows.
class WCFlap : public InteractableObject {
 public:
  DECLARE_TYPE(WCFlap, InteractableObject);

  bool m_Open = false;
  Handle<BoxCollider> m_Collider;
  AudioClipPtr m_SoundOpen, m_SoundClose;

 protected:
  void SetTouchArea(Vec2 offset, Vec2 size);
  /// The sound of the state that it is now in; that of shutting waits until it has swung to.
  void PlaySwingSound(float seconds_to_shut);
};

/// The cabin's door. While it is shut nothing lands in the cabin, and whoever sits there is left in peace.
class WCDoor : public WCFlap {
 public:
  DECLARE_TYPE(WCDoor, WCFlap);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

  Handle<TweenRotation> m_RotateTween;
  Handle<Collider> m_WCFloor;
  Handle<SnapperToiletSeat> m_WCSeat;
  Handle<BoxCollider> m_WCTrash;

 private:
  void Swing();
  void ActionDown_Open();
  void ActionDown_Close();

  std::vector<Handle<Collider>> m_CollRef;  ///< The occupant's, while they are off.
};

/// A toilet's lid, which must be up before anyone can sit down.
class WCToiletToggle : public WCFlap {
 public:
  DECLARE_TYPE(WCToiletToggle, WCFlap);

  void OnStart() override;
  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;

  Handle<Collider> m_Snapper;
  Handle<SceneObject> m_Garbage;  ///< What floats in the bowl.

 private:
  void ShowBowl();
};

/// The flush button. The cistern takes two seconds to fill again.
class WC_Flush : public InteractableObject {
 public:
  DECLARE_TYPE(WC_Flush, InteractableObject);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ActionClick(Vec3) override { Flush(); }
  void ResetPlay() { m_Playing = false; }

  CustomSoundType m_Sound = CustomSoundType::Null;
  Handle<ParticleSystem> m_WaterL, m_WaterR;
  Handle<SpriteRenderer> m_This, m_Active;  ///< The button up, and down.
  bool m_Playing = false;

 private:
  void Flush();
  void ShowPressed(bool pressed);
};

}  // namespace game
