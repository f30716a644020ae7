/*
 * Stores a sound's settings until Create clones the source template, attaches an AudioController2
 * and applies them. Later calls go to that controller, which reports its destruction back through
 * a weak pointer, so the element must be owned by a shared_ptr. Unpausing a sound that has ended
 * creates it anew.
 */
#include "game/world/audio/audio_element.h"

#include "game/world/audio/audio_controller2.h"
#include "game/world/audio/sound_manager2.h"

namespace game {

void AudioElement::SetParameters(Handle<AudioSource> source_template, Handle<SceneObject> target,
                                 std::string clip_name, float delay, bool loop,
                                 const AudioParameters& parameters) {
  m_Source = source_template;
  m_TargetTransform = target;
  m_ClipName = std::move(clip_name);
  m_Delay = delay;
  m_Loop = loop;
  // Drops null entries, as the later loops dereference each parameter without a check.
  std::ranges::remove_copy(parameters, std::back_inserter(m_Parameters), AudioParameters::value_type());
}

void AudioElement::SetParameter(std::shared_ptr<const AudioParameter> parameter) {
  if (!parameter) return;
  if (m_Audio) return parameter->ApplyTo(*m_Audio);
  const auto same_class = [&](const auto& stored) { return typeid(*stored) == typeid(*parameter); };
  if (const auto stored = std::ranges::find_if(m_Parameters, same_class); stored != m_Parameters.end()) {
    *stored = std::move(parameter);
  } else {
    m_Parameters.push_back(std::move(parameter));
  }
}

void AudioElement::Create() {
  if (m_Audio) return;
  // Set before the lookup, so that a key without a clip counts as finished.
  m_Created = true;
  m_Clip = SoundManager2::Instance()->GetClip(m_ClipName);
  if (!m_Clip) return;

  const Handle<AudioSource> source = Instantiate(*m_Source, m_TargetTransform);
  source->Owner().SetName("Audio_" + m_Clip->Name());
  source->SetClip(m_Clip);
  source->SetLoop(m_Loop);
  source->PlayDelayed(m_Delay);
  m_Audio = source->Owner().AddComponent<AudioController2>();
  m_Audio->Init(weak_from_this());
  // Init finds the source and resets the volume to 1, so the parameters must follow it.
  for (const auto& parameter : m_Parameters) parameter->ApplyTo(*m_Audio);
}

void AudioElement::Pause(bool pause) {
  if (!pause && !m_Audio) {
    Create();
    // Puts the pause level at 0, so that the call below fades in from silence.
    if (m_Audio) m_Audio->InitialPause(true);
  }
  if (!m_Audio) return;
  m_Audio->Pause(pause);
  // A random position is picked again on each call, whether it pauses or resumes.
  for (const auto& parameter : m_Parameters) {
    if (dynamic_cast<const AudioRandomTime*>(parameter.get())) parameter->ApplyTo(*m_Audio);
  }
}

void AudioElement::Stop() {
  if (m_Audio) m_Audio->Stop();
}

}  // namespace game
