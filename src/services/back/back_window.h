/*
 * Declares the quit dialog, whose opening and closing both go through `ShowDialog`.
 */
#pragma once

#include "engine/gui/button.h"
#include "services/back/dialog_presence.h"

namespace services {

/// The dialog that asks before the app quits.
class BackWindow : public InstanceBehaviour<BackWindow> {
 public:
  DECLARE_TYPE(BackWindow, InstanceBehaviour);

  void ShowDialog(bool open);
  // The back key comes here and closes without the click sound that `OnBackButton` plays.
  void OnBack() { ShowDialog(false); }
  void OnBackButton();
  void ExitApp();

  void OnStart() override;

 private:
  void PlayClick();

  Handle<Button> m_CloseButton, m_ConfirmButton;
  Handle<SceneObject> m_Panel;
  DialogPresence presence_{"ExitDialog"};
};

}  // namespace services
