#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace game {

/// Fades the object's sound as the camera pans away from it.
class AudioController : public Component {
 public:
  DECLARE_TYPE(AudioController, Component);

  void OnStart() override;
  void OnFrame() override;

  float m_MaxVolume = 1;

 private:
  Handle<SceneObject> m_Camera;
  Handle<AudioSource> m_Source;
};

}  // namespace game
