#pragma once

#include <string>

/// The desktop's clipboard while there is a window, and the app's own otherwise.
namespace engine::Clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace engine::Clipboard
