/*
 * Registers the fields of a named sound, and gets clips from audio templates, which serve here
 * only as carriers of an AudioSource.
 */
#include "services/sound/service_custom_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"

namespace services {

DEFINE_TYPE(ServiceCustomSound) {
  FIELD(m_SoundEnum);
  FIELD(m_AudioClip);
  FIELD(m_FileName);
  FIELD(m_FileId);
}

AudioClipPtr LoadAudioResource(const std::string& file_name) {
  const auto resource = file_name.empty() ? nullptr : Templates::Find("Audio/" + file_name);
  // A missing template or component ends in a null clip.
  const auto source = resource ? resource->GetComponent<AudioSource>() : nullptr;
  return source ? source->Clip() : nullptr;
}

}  // namespace services
