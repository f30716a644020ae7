#include "engine/base/app_wide.h"

#include <vector>

namespace engine {
namespace {

bool app_is_ending = false;

std::vector<void (*)()>& Destroyers() {
  static auto& destroyers = *new std::vector<void (*)()>;
  return destroyers;
}

}  // namespace

void detail::OnAppWideReset(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void ResetAppWide() {
  app_is_ending = true;
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
  app_is_ending = false;
}

bool IsAppEnding() {
  return app_is_ending;
}

}  // namespace engine
