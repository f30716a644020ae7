/*
 * Builds a sound's object from the controller template and forwards the caller's requests to its
 * controller. The controller holds the element only weakly, and clears it through SelfDestroy when
 * the sound ends.
 */
#include "services/sound/service_audio_element.h"

#include "services/sound/service_audio_controller.h"

namespace services {

ServiceAudioElementPtr ServiceAudioElement::Create(const SceneObject& controller_template, std::string name,
                                                   Handle<SceneObject> destination,
                                                   const Audio_Parameters& parameters) {
  const auto copy = Instantiate(controller_template, destination);
  copy->SetName("Audio_" + name);

  auto element = std::make_shared<ServiceAudioElement>();
  element->m_AudioName = std::move(name);
  element->m_DestinationTransform = destination;
  element->m_Audio = copy->GetComponent<ServiceAudioController>();
  // Has to precede the parameters, because Init finds the audio source that the controller's
  // setters work on.
  element->m_Audio->Init(element, element->m_AudioName);
  for (const auto& parameter : parameters) element->SetParameter(parameter);
  // From here on an empty m_Audio means that the sound is over.
  element->m_WasCreated = true;
  return element;
}

void ServiceAudioElement::SetParameter(const std::shared_ptr<const Audio_Parameter>& parameter) {
  if (!parameter || IsFinished()) return;
  m_Parameters.push_back(parameter);
  if (m_Audio) parameter->ApplyTo(*m_Audio);
}

void ServiceAudioElement::Pause(bool pause) {
  if (m_Audio) m_Audio->Pause(pause);
}

void ServiceAudioElement::Stop() {
  if (m_Audio) m_Audio->Stop();
}

Handle<ServiceAudioController> ServiceAudioElement::PrecacheController() {
  if (m_Audio) m_Audio->Precache();
  return m_Audio;
}

// Emptying m_Audio makes IsFinished true, so later calls to Pause, Stop and SetParameter have no
// effect.
void ServiceAudioElement::SelfDestroy() {
  m_Audio = nullptr;
  m_DestinationTransform = nullptr;
  m_Parameters.clear();
  m_AudioName.clear();
}

}  // namespace services
