#pragma once

#include "services/back/dialog_presence.h"

namespace services {

/// Asks whether to put everything back as it was.
class CleanDialog : public InstanceBehaviour<CleanDialog> {
 public:
  DECLARE_TYPE(CleanDialog, InstanceBehaviour);

  using Action = std::function<void()>;

  void SetActions(Action accept, Action cancel);
  void Enable(bool open);

  void OnAccept() { Close(m_Accept); }
  void OnCancel() { Close(m_Cancel); }
  /// The back key runs neither action.
  void OnBack() { Close({}); }
  /// No ad goes with a reset.
  void TryShowInterstitialAd() {}

 private:
  void Close(Action then);

  Handle<SceneObject> m_ParentPanel, m_ConfirmPanel;
  Action m_Accept, m_Cancel;
  DialogPresence presence_{"CleanDialog"};
};

/// Opens a new `CleanDialog` on request: the game's own template, or else the frame's.
class ResetDialog : public InstanceBehaviour<ResetDialog> {
 public:
  DECLARE_TYPE(ResetDialog, InstanceBehaviour);

  void ShowDialog(CleanDialog::Action accept, CleanDialog::Action cancel);

 private:
  Handle<SceneObject> m_Object;
};

}  // namespace services
