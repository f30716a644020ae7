#pragma once

#include "engine/scene/component.h"
#include "services/sound/audio_parameters.h"

namespace services {

/// The caller's handle of one sound of the sound service. Dropping it lets the sound play on.
class ServiceAudioElement {
 public:
  /// Copies `controller_template` under `destination`. The sound starts on the copy's next frame.
  static std::shared_ptr<ServiceAudioElement> Create(const SceneObject& controller_template, std::string name,
                                                     Handle<SceneObject> destination,
                                                     const Audio_Parameters& parameters);

  void SetParameter(const std::shared_ptr<const Audio_Parameter>& parameter);
  void Pause(bool pause);
  void Stop();
  bool IsFinished() const { return m_WasCreated && !m_Audio; }
  /// Starts the sound at once. Empty if it is over.
  Handle<ServiceAudioController> PrecacheController();

  template <class T>
  std::vector<std::shared_ptr<const T>> GetParameters() const {
    std::vector<std::shared_ptr<const T>> found;
    for (const auto& parameter : m_Parameters) {
      if (auto typed = std::dynamic_pointer_cast<const T>(parameter)) found.push_back(std::move(typed));
    }
    return found;
  }

  /// The controller calls this as the sound ends.
  void SelfDestroy();

 private:
  bool m_WasCreated = false;
  Handle<ServiceAudioController> m_Audio;
  Handle<SceneObject> m_DestinationTransform;
  std::string m_AudioName;
  Audio_Parameters m_Parameters;
};

using ServiceAudioElementPtr = std::shared_ptr<ServiceAudioElement>;

}  // namespace services
