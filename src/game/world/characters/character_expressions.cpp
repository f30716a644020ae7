/*
 * Plays a character's expressions: a voice clip, the matching face animation and, for eating,
 * crumbs from the mouth. Each entry point first silences the current voice, then Speak creates the
 * new sound in m_AudioSource and returns its length, which times the return to Neutral.
 * PlayFacialExpression waits a moment and can loop, the fast version starts at once and can report
 * its end, and the vibrating version wavers the pitch. Speak must succeed before m_AudioSource is
 * used, since StopSound leaves it null.
 */
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "game/world/audio/audio_controller.h"
#include "game/world/audio/sound_manager.h"
#include "game/world/characters/character.h"
#include "game/world/characters/voice.h"
#include "library/functional/log.h"

namespace game {
namespace {

using enum ExpressionType;

constexpr float kBreathBefore = 0.3f;
constexpr float kSoftVolume = 0.45f;
constexpr float kSuddenSoftVolume = 0.6f;

/// These have a fixed volume, whatever the character's own.
bool IsSoft(ExpressionType type) {
  return type == Open || type == Eat || type == Talk;
}

}  // namespace

void Character::PlayFacialExpression(ExpressionType type, Color crumbs, bool loop) {
  loop = loop || type == Talk || type == Breath;
  StopSound();
  const RoutineHandle waiting = StartRoutine(DelayedExpression(type, crumbs, loop));
  // The handle lets StopSound cancel a loop that is still waiting to begin. Otherwise it would
  // start after the stop and go on sounding.
  if (loop) waiting_loop_ = waiting;
}

Routine Character::DelayedExpression(ExpressionType type, Color crumbs, bool loop) {
  co_await Seconds(kBreathBefore);
  if (const std::optional<float> length = Speak(type, kSoftVolume, loop)) {
    FadeVoiceWithDistance(type);
    CarrySound(*m_AudioSource);
    // A loop has no end to wait for, so its expression stays until something else replaces it.
    if (!loop) ResetExpressionState(*length, {});
  } else if (type != Neutral) {
    Log::Debug("no sound on " + Name() + " type " + EnumName(type));
  }
  ShowExpression(type, crumbs);
}

void Character::PlayFacialExpressionFast(ExpressionType type, Color crumbs, ActionDelegate done) {
  StopSound();
  const std::optional<float> length = Speak(type, kSuddenSoftVolume, false);
  if (length) FadeVoiceWithDistance(type);
  if (length && IsSoft(type)) CarrySound(*m_AudioSource);
  // Without a clip the delay is 0, so `done` is still called. For Neutral no reset is scheduled
  // and `done` is dropped.
  if (type != Neutral) ResetExpressionState(length.value_or(0), std::move(done));
  ShowExpression(type, crumbs);
}

void Character::PlayVibratingFacialExpression(ExpressionType type) {
  StopSound();
  m_CurrentEmotion = type;
  // Neutral just silences the voice here and plays no animation.
  if (type == Neutral) return;
  ResetExpressionState(Speak(type, kSuddenSoftVolume, false).value_or(0), {});
  m_EmotionsPlayer().Play(EnumName(type));
  StartRoutine(VibratingSound());
}

Routine Character::VibratingSound() {
  // The routine keeps its own handle, so it ends when this sound is destroyed and never bends the
  // pitch of a later one in m_AudioSource.
  const Handle<SceneObject> voice = m_AudioSource;
  for (bool high = true; voice; high = !high) {
    voice->GetComponent<AudioSource>()->SetPitch(high ? 1.2f : 1.1f);
    co_await Seconds(0.1f);
  }
}

// Returns the clip's length, or nothing for Neutral or a type without a clip, in which case
// m_AudioSource is left untouched. Any other type needs a Voice among the children, though it may
// be inactive.
std::optional<float> Character::Speak(ExpressionType type, float soft_volume, bool loop) {
  const AudioClipPtr clip =
      type == Neutral ? nullptr
                      : GetComponentInChildren<Voice>(Inactive::Include)->m_EmotionSound[type].GetSound();
  if (!clip) return std::nullopt;
  m_AudioSource =
      SoundManager::Instance()->CreateAudioShot(clip, IsSoft(type) ? soft_volume : m_Volume, loop);
  return clip->Length();
}

void Character::FadeVoiceWithDistance(ExpressionType type) {
  m_AudioSource->AddComponent<AudioController>()->m_MaxVolume = IsSoft(type) ? kSoftVolume : m_Volume;
}

void Character::CarrySound(SceneObject& sound) {
  sound.SetParent(Owner());
  sound.SetLocalPosition({});
}

void Character::ShowExpression(ExpressionType type, Color crumbs) {
  m_CurrentEmotion = type;
  m_EmotionsPlayer().Play(EnumName(type));
  if (type == Eat && m_MouthParticle) StartRoutine(EatParticles(crumbs));
}

/// A delayed call and no routine, so that a pill still heals when the child has ridden to another floor.
void Character::ResetExpressionState(float delay, ActionDelegate done) {
  // The emotion is already Neutral when `done` runs, so an expression started from `done` is not
  // overwritten by this reset.
  const auto reset = [this, done] {
    if (m_MouthParticle) m_MouthParticle->emission = false;
    m_CurrentEmotion = Neutral;
    done();
  };
  Invoke(reset, delay);
}

Routine Character::EatParticles(Color crumbs) {
  // A clear colour means that the particles keep the colour they have.
  if (crumbs != Color::Clear()) m_MouthParticle->start_color = crumbs;
  m_MouthParticle->emission = true;
  co_await Seconds(1);
  m_MouthParticle->emission = false;
}

void Character::StopSound() {
  waiting_loop_.Stop();
  // The exchange clears m_AudioSource along with the sound, so no caller is left with the old one.
  Destroy(std::exchange(m_AudioSource, nullptr));
}

void Character::PlayNoseSounds() {
  constexpr std::array kSniffs{CustomSoundType::Nosis1, CustomSoundType::Nosis2, CustomSoundType::Nosis3};
  // The sniff is not stored in m_AudioSource, so it neither interrupts the voice nor is cut off by
  // StopSound.
  const Handle<SceneObject> sniff = SoundManager::Instance()->CreateAudioShot(Random::Pick(kSniffs));
  if (!sniff) return;
  sniff->AddComponent<AudioController>();
  CarrySound(*sniff);
}

}  // namespace game
