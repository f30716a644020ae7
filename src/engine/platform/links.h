#pragma once

#include <functional>
#include <string>

namespace engine::Links {

/// Hands a web or mail address to the desktop's opener (the setting `links.opener`, xdg-open unless set),
/// as its one argument and without a shell. Addresses also come from servers, so any other kind is refused
/// with a warning. An opener that cannot be started, or that ends badly, is logged and reported to the
/// `OnFailure` listener; the frame never waits for it.
void Open(const std::string& url);

/// What `Open` does when nothing intercepts it.
void OpenOnDesktop(const std::string& url);

/// Learns how the openers that have been started ended. The engine calls it at the start of every frame.
void Poll();

/// Whether an opener has been started and has not yet been heard of by `Poll`.
bool Pending();

/// Whether it is an http or https address.
bool IsWeb(const std::string& url);

/// Sends the addresses to `opener` in place of the desktop; null gives them back to the desktop.
void Intercept(std::function<void(const std::string& url)> opener);

/// `listener` learns of each address that the desktop could not open.
void OnFailure(std::function<void(const std::string& url)> listener);

}  // namespace engine::Links
