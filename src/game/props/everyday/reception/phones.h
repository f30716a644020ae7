#pragma once

// Phones, into which whoever holds them talks.

#include "engine/render/sprite.h"
#include "game/world/mounts/animating_mount.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TweenPosition;

/// What the two phones share: the holder talks for as long as the phone is in the hand.
class TalkingMount : public AnimatingMirrorMount {
 public:
  DECLARE_TYPE(TalkingMount, AnimatingMirrorMount);

  void OnActivated() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;
};

/// The desk phone's handset. Its cord ties the caller to the desk, and takes the handset back to its cradle.
class PhoneTop : public TalkingMount {
 public:
  DECLARE_TYPE(PhoneTop, TalkingMount);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  void EnableTweenReturn();
  void PlayReturnSound() { PlaySound(DropSoundType::Drop); }

  SpritePtr m_DownSprite, m_UpSprite;

 private:
  Handle<SceneObject> cradle_;
  Vec3 m_StartPosition;
  Handle<TweenPosition> m_TweenReturn;
  Handle<SpriteRenderer> m_SpriteRenderer;
};

/// A mobile phone, which lights up when it is picked up.
class Smartphone : public TalkingMount {
 public:
  DECLARE_TYPE(Smartphone, TalkingMount);
  enum class SpriteType { Ground, Picked };

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  void EnableSprite(SpriteType type);

  std::vector<Handle<SpriteRenderer>> m_Sprites;
};

}  // namespace game
