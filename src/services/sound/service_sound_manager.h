#pragma once

#include "services/sound/service_audio_element.h"
#include "services/sound/service_custom_sound.h"

namespace services {

enum class NullSounds { Null };

/// Plays the app frame's sounds by name: `ServiceSoundManager::Instance()->CreateAudioElement("ButtonClick",
/// Owner())`.
class ServiceSoundManager : public CategoryManagerBase<ServiceSoundManager, ServiceCustomSound> {
 public:
  DECLARE_TYPE(ServiceSoundManager, CategoryManagerBase);

  /// The sound becomes a child of `destination`, and falls silent with it.
  virtual ServiceAudioElementPtr CreateAudioElement(std::string path, Handle<SceneObject> destination,
                                                    const Audio_Parameters& parameters = {});

  AudioClipPtr GetAudioClip(const std::string& type) const { return GetObject(type); }
  AudioClipPtr LoadObject(const std::string& file_name) const override {
    return LoadAudioResource(file_name);
  }
  Handle<SceneObject> GetAudioResourceTemplate() const { return m_AudioResourceTemplate; }

  /// The name under which an enumerator's sound is registered.
  template <class E>
  static std::string FormatEnumName(E value) {
    return FullTypeName(typeid(E)) + '_' + EnumName(value);
  }

 protected:
  std::span<const ServiceCustomSound> Entries() const override { return m_NullSounds; }

 private:
  std::vector<ServiceCustomSound> m_NullSounds;
  Handle<SceneObject> m_AudioResourceTemplate;
  Handle<SceneObject> m_AudioControllerTemplate;
};

}  // namespace services
