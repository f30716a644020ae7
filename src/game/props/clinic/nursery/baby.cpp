/*
 * Switches a baby's body pose and its face. A press clears the animator's "Sit" bool and a release
 * sets it again, unless the baby has ended up in a holder, which poses it instead. The clips of
 * the mouth's animator pick their pictures from the baby's list through `BabyMouth`.
 */
#include "game/props/clinic/nursery/baby.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/holders/snapper_holder.h"

namespace game {
namespace {

constexpr std::array kMouthStates{"Idle", "Smile", "Open", "Eat"};

}  // namespace

DEFINE_TYPE(Baby) {
  FIELD(m_EmotionSound);
  FIELD(m_MouthSprites);
  FIELD(m_lastState);
}

void Baby::OnActivated() {
  m_Emotion = Owner().Find("BabyHead/Mouth")->GetComponent<Animator>();
  SetPose(m_lastState == "Lay" ? "Lay" : "Sit", true);
}

void Baby::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  SetPose("Sit", false);
}

void Baby::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (!GetClosestEvent(m_ExtraUpEvent, false, false) || !GetComponent<Snapper>()->Holder())
    SetPose("Sit", true);
}

void Baby::PlayMouthAnimation(BabyEmotion emotion) {
  const auto index = static_cast<size_t>(emotion);
  m_Emotion->Play(kMouthStates.at(index));
  // A face may have no sounds: with two lists, Eat (index 3) changes the mouth silently.
  if (index >= m_EmotionSound.size()) return;
  if (const auto clip = m_EmotionSound[index].GetSound())
    m_AudioSource = SoundManager::Instance()->CreateAudioShot(clip);
}

void Baby::SetPose(std::string_view pose, bool value) {
  GetComponent<Animator>()->SetBool(pose, value);
}

DEFINE_TYPE(BabyMouth) {
  FIELD(m_Baby);
  OPERATION(SetMouthSprite);
}

void BabyMouth::SetMouthSprite(int id) {
  // `at` throws for an id outside the list. Without a baby the picture stays as it is.
  if (m_Baby) GetComponent<SpriteRenderer>()->SetSprite(m_Baby->m_MouthSprites.at(id));
}

}  // namespace game
