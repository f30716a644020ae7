/*
 * Sets an audio source's volume each frame from the main camera's distance in the plane, leaving
 * it alone while nothing plays.
 */
#include "game/world/audio/audio_controller.h"

#include "engine/math/scalar.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kFullWithin = 5;
constexpr float kSilentBeyond = 15;

}  // namespace

DEFINE_TYPE(AudioController) {
  FIELD(m_MaxVolume);
}

void AudioController::OnStart() {
  m_Source = GetComponent<AudioSource>();
  m_Camera = Camera::Main()->Owner();
}

void AudioController::OnFrame() {
  if (!m_Source->IsPlaying()) return;
  const float distance = glm::distance(Vec2(m_Camera->Position()), Vec2(Position()));
  // At distance 10 the factor is 0.5, halfway between silence at 15 and full volume at 5.
  m_Source->SetVolume(InverseLerp(kSilentBeyond, kFullWithin, distance) * m_MaxVolume);
}

}  // namespace game
