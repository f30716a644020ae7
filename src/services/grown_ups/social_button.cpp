/*
 * Passes its button's clicks on as OnButtonClick, but listens only while the object is active.
 */
#include "services/grown_ups/social_button.h"

namespace services {

DEFINE_TYPE(SocialButton) {
  FIELD(link);
  FIELD(button);
}

void SocialButton::OnActivated() {
  listener_ = button->on_click.Add(this, [this] { OnButtonClickInvoke(); });
}

void SocialButton::OnDeactivated() {
  if (button) button->on_click.Remove(listener_);
}

}  // namespace services
