/*
 * Runs the quit dialog, which takes the back key while it is open, so a second press closes it
 * again.
 */
#include "services/back/back_window.h"

#include "engine/engine.h"
#include "services/sound/service_sound_manager.h"

namespace services {

DEFINE_TYPE(BackWindow) {
  FIELD(m_CloseButton);
  FIELD(m_ConfirmButton);
  FIELD(m_Panel);
}

void BackWindow::OnStart() {
  m_CloseButton->on_click.Add(this, [this] { OnBackButton(); });
  m_ConfirmButton->on_click.Add(this, [this] { ExitApp(); });
}

void BackWindow::ShowDialog(bool open) {
  // Without a change there is nothing to do, so the presence and the panel switch together.
  if (open == m_Panel->IsActiveSelf()) return;
  presence_.Set(open, [self = Handle(this)] { self->OnBack(); });
  m_Panel->SetActive(open);
}

void BackWindow::OnBackButton() {
  PlayClick();
  ShowDialog(false);
}

void BackWindow::ExitApp() {
  PlayClick();
  Engine::RequestQuit();
}

void BackWindow::PlayClick() {
  ServiceSoundManager::Instance()->CreateAudioElement("ButtonClick", Owner());
}

}  // namespace services
