#include "services/back/reset_dialog.h"

#include "engine/scene/templates.h"

namespace services {

DEFINE_TYPE(CleanDialog) {
  FIELD(m_ParentPanel);
  FIELD(m_ConfirmPanel);
  OPERATION(OnAccept);
  OPERATION(OnCancel);
}

void CleanDialog::SetActions(Action accept, Action cancel) {
  m_Accept = std::move(accept);
  m_Cancel = std::move(cancel);
}

void CleanDialog::Enable(bool open) {
  presence_.Set(open, [self = Handle(this)] { self->OnBack(); });
  m_ParentPanel->SetActive(open);
  m_ConfirmPanel->SetActive(open);
}

void CleanDialog::Close(Action then) {
  Enable(false);
  // Every request opens a new one, so a closed one that stayed would be one more for every reset.
  Destroy(Owner());
  if (then) then();
}

DEFINE_TYPE(ResetDialog) {}

void ResetDialog::ShowDialog(CleanDialog::Action accept, CleanDialog::Action cancel) {
  const Handle<SceneObject> own = Templates::Find("services/CleanDialog");
  m_Object = Instantiate(own ? *own : Templates::Get("services/CleanDialogDefault"), Owner().Parent());
  CleanDialog& dialog = *m_Object->GetComponent<CleanDialog>();
  dialog.SetActions(std::move(accept), std::move(cancel));
  dialog.Enable(true);
}

}  // namespace services
