#pragma once

#include "library/ui/ui_button.h"
#include "services/services.h"

namespace services {

namespace MainMenuButtons {

/// Puts a copy of `button_template` into a layout. It slides in while `show` holds, and otherwise out, up
/// (1) or down (-1). It works for as long as `owner` lasts.
void SetupMainMenuUiElement(SceneObject& parent, const UIButton& button_template,
                            std::function<void()> on_click, const IRxVal<bool>& show, float hide_direction_y,
                            SceneObject& owner);

}  // namespace MainMenuButtons

}  // namespace services
