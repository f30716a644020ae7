/*
 * Applies a Device to the engine, loads the first scene and ends the app.
 */
#include "app/start_up.h"

#include "engine/base/memory.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"

namespace app {

using namespace engine;

void Prepare(const Device& device) {
  Memory::KeepLargeBlocksApart();
  Screen::SetSize(device.size);
  if (device.language) Locale::SetLanguage(*device.language);
  if (!device.data_folder.empty()) Files::SetPersistentFolder(device.data_folder);

  // A file named on the command line replaces the one in the config folder; the two are never laid
  // over each other.
  if (!device.settings_file.empty()) {
    Settings::OverrideFromFile(device.settings_file);
  } else if (const auto own = Files::ConfigFolder() / "settings.yaml"; Files::Exists(own)) {
    Settings::OverrideFromFile(own);
  }
}

void Start() {
  Scenes::LoadNow("Start", LoadMode::InPlace);
}

void Quit() {
  // Comes before the reset, so that listeners hear of the end while the app-wide objects still
  // exist.
  Engine::AnnounceQuit();
  ResetAppWide();
}

}  // namespace app
