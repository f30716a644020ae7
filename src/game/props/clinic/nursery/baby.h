#pragma once

#include "game/world/characters/voice.h"
#include "game/world/objects/gravity_object.h"

namespace engine {
class Animator;
struct Sprite;
}  // namespace engine

namespace game {

/// Also the names of the states of the mouth's animator.
enum class BabyEmotion { Idle, Smile, Open, Eat };

/// A baby, which is carried about like a thing. It kicks while it is held and sits wherever it is put, unless
/// a `BabySnapperHolder` lays it down.
class Baby : public GravityObject {
 public:
  DECLARE_TYPE(Baby, GravityObject);

  void OnActivated() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;

  /// Makes the face, and the next of its sounds.
  void PlayMouthAnimation(BabyEmotion emotion);

  std::vector<SoundList> m_EmotionSound;  ///< By `BabyEmotion`.
  std::vector<std::shared_ptr<const Sprite>> m_MouthSprites;
  std::string m_lastState;            ///< Its holder's pose. Only "Lay" outlasts a visit to another floor.
  Handle<SceneObject> m_AudioSource;  ///< The latest sound.

 private:
  void SetPose(std::string_view pose, bool value);

  Handle<Animator> m_Emotion;
};

/// Lets the clips of a baby's mouth change its picture.
class BabyMouth : public Component {
 public:
  DECLARE_TYPE(BabyMouth, Component);

  void SetMouthSprite(int id);

  Handle<Baby> m_Baby;
};

}  // namespace game
