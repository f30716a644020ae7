#pragma once

#include "engine/gui/button.h"
#include "services/services.h"

namespace services {

enum class SocialButtonLink { Facebook, Website, Instagram };

/// A button in the grown-ups area that stands for one of the studio's pages.
class SocialButton : public Component {
 public:
  DECLARE_TYPE(SocialButton, Component);

  SocialButtonLink Link() const { return link; }
  void OnButtonClickInvoke() const { OnButtonClick.Invoke(); }

  void OnActivated() override;
  void OnDeactivated() override;

  Event<> OnButtonClick;

 private:
  SocialButtonLink link = SocialButtonLink::Facebook;
  Handle<Button> button;
  ListenerId listener_{};
};

}  // namespace services
