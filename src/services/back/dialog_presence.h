#pragma once

#include "services/back/back_manager.h"

namespace services {

/// What an open dialog does to the rest of the app: it hides the docked buttons and takes the back key.
class DialogPresence {
 public:
  /// `name` is the owner under which it hides "Dock".
  explicit DialogPresence(std::string name) : name_(std::move(name)) {}

  /// Holds one claim on the back key at most, however often the dialog is opened.
  void Set(bool open, std::function<void()> on_back);

 private:
  std::string name_;
  BackEntityPtr back_;
};

}  // namespace services
