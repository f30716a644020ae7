/*
 * Keeps two stacks of teardown functions, which `ResetAppWide` empties from the top.
 */
#include "engine/base/app_wide.h"

#include <vector>

namespace engine {
namespace {

using Steps = std::vector<void (*)()>;

struct Teardown {
  Steps shutdowns;
  Steps destructions;
  bool under_way = false;
};

Teardown& PendingTeardown() {
  // It is never deleted, so it can still be used during static destruction.
  static auto& teardown = *new Teardown;
  return teardown;
}

bool RunNewest(Steps& steps) {
  if (steps.empty()) return false;
  const auto step = steps.back();
  // Popped before the call, because the step may itself register more.
  steps.pop_back();
  step();
  return true;
}

}  // namespace

void detail::OnAppWideShutdown(void (*shut_down)()) {
  PendingTeardown().shutdowns.push_back(shut_down);
}

void detail::OnAppWideReset(void (*destroy)()) {
  PendingTeardown().destructions.push_back(destroy);
}

void ResetAppWide() {
  Teardown& teardown = PendingTeardown();
  teardown.under_way = true;
  // Shutdowns are tried again before each destruction, which covers objects made during teardown.
  while (RunNewest(teardown.shutdowns) || RunNewest(teardown.destructions)) {
  }
  teardown.under_way = false;
}

bool IsAppEnding() {
  return PendingTeardown().under_way;
}

}  // namespace engine
