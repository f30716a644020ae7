#pragma once

#include "engine/audio/audio_clip.h"
#include "services/sound/category_manager.h"

namespace services {

/// The clip of the template "Audio/<file_name>"; null if there is none.
AudioClipPtr LoadAudioResource(const std::string& file_name);

/// A named sound: a clip, or else the name of an audio template.
class ServiceCustomSound : public CategoryManagerEntity<AudioClip> {
 public:
  DECLARE_TYPE(ServiceCustomSound);

  const std::string& GetName() const override { return m_SoundEnum; }
  const std::string& GetFileName() const override { return m_FileName; }
  AudioClipPtr GetObject() const override { return m_AudioClip; }

  std::string m_SoundEnum;
  AudioClipPtr m_AudioClip;
  std::string m_FileName;
  std::string m_FileId;
};

}  // namespace services
