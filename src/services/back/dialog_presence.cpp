/*
 * Ties a dialog's open state to the dock and the back key.
 */
#include "services/back/dialog_presence.h"

#include "services/gui_elements/gui_elements_manager.h"

namespace services {

void DialogPresence::Set(bool open, std::function<void()> on_back) {
  GuiElementsManager::Instance()->SetElementStatus("Dock", name_, open);
  BackManager& manager = *BackManager::Instance();
  // The old claim goes first, so opening again moves it to the newest place.
  back_ = manager.Unregister(back_);
  if (open) back_ = manager.Register(std::make_shared<BackEntity>(std::move(on_back)));
}

}  // namespace services
