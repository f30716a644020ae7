/*
 * Starts the app by loading the scene "BG" in place of the first one, and offers a routine that
 * loads a named scene behind a progress display.
 */
#include "game/world/shell/level_loader.h"

#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "library/functional/log.h"

namespace game {

DEFINE_TYPE(LevelLoader) {
  FIELD(m_Progress);
}

void LevelLoader::OnStart() {
  Log::Info("LevelLoader starting");
  Scenes::Load("BG", LoadMode::InPlace);
}

Routine LevelLoader::AsynchronousLoad(std::string scene) {
  co_await NextFrame();
  Log::Info("Loading scene: " + scene);
  // Progress is not measured: it is 0 for one frame, then 1 before the load even begins.
  ShowProgress(0);
  co_await NextFrame();
  ShowProgress(1);
  Log::Info("Activating scene: " + scene);
  const Task<> load = Scenes::Load(scene, LoadMode::InPlace);
  co_await load.Finished();
}

void LevelLoader::ShowProgress(float progress) const {
  Log::Debug(fmt::format("Loading progress: {}%", progress * 100));
  m_Progress->SharedMaterial()->SetFloat("_Alpha", progress);
}

}  // namespace game
