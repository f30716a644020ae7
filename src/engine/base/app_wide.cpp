#include "engine/base/app_wide.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
  static auto& destroyers = *new std::vector<void (*)()>;
  return destroyers;
}

}  // namespace

void detail::OnAppWideReset(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void ResetAppWide() {
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace engine
