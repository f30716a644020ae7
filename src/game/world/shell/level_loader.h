#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game {

/// The first scene's one job: to load the app frame in its place.
class LevelLoader : public Component {
 public:
  DECLARE_TYPE(LevelLoader, Component);

  void OnStart() override;
  /// Loads a scene in place, and shows the progress. A load takes one frame, so the bar is empty and then
  /// full.
  Routine AsynchronousLoad(std::string scene);

 private:
  void ShowProgress(float progress) const;

  Handle<Renderer> m_Progress;
};

}  // namespace game
