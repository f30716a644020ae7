/*
 * Registers the manager's fields and starts sounds by name.
 */
#include "services/sound/service_sound_manager.h"

namespace services {

DEFINE_TYPE(ServiceSoundManager) {
  FIELD(m_NullSounds);
  FIELD(m_AudioResourceTemplate);
  FIELD(m_AudioControllerTemplate);
}

ServiceAudioElementPtr ServiceSoundManager::CreateAudioElement(std::string path,
                                                               Handle<SceneObject> destination,
                                                               const Audio_Parameters& parameters) {
  // Each sound is a copy of the object behind m_AudioControllerTemplate, so that has to be set
  // before the first call.
  return ServiceAudioElement::Create(*m_AudioControllerTemplate, std::move(path), destination, parameters);
}

}  // namespace services
