/*
 * Closes a screen in a routine that deactivates it once the clip has ended.
 */
#include "services/gui_elements/pop_away.h"

namespace services {

DEFINE_TYPE(PopAway) {
  FIELD(card_);
  FIELD(clip_);
  OPERATION(Show);
  OPERATION(Close);
}

void PopAway::OnCreate() {
  card_->AddClip(clip_, clip_->name);
}

void PopAway::Close() {
  if (!IsClosing()) closing_ = StartRoutine(Closing());
}

void PopAway::Show() {
  if (IsClosing()) {
    // Left running, the routine would deactivate the screen that is being shown again.
    closing_.Stop();
    card_->Play();
  }
  Owner().SetActive(true);
}

Routine PopAway::Closing() {
  card_->Play(clip_->name);
  while (card_->IsPlaying()) co_await NextFrame();
  Owner().SetActive(false);
}

}  // namespace services
