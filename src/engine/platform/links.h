#pragma once

#include <functional>
#include <string>

namespace engine::Links {

/// Hands a web or mail address to the desktop, without a shell. Addresses also come from servers, so any
/// other kind is refused with a warning.
void Open(const std::string& url);

/// Whether it is an http or https address.
bool IsWeb(const std::string& url);

/// Sends the addresses to `opener` in place of the desktop.
void Intercept(std::function<void(const std::string& url)> opener);

}  // namespace engine::Links
