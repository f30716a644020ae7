/*
 * Copies of a token share one state, through which Cancel reaches the registered actions.
 */
#include "engine/time/cancellation.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {

void CancellationToken::OnCancelled(std::function<void()> action) const {
  if (IsCancelled()) return action();
  if (state_) state_->actions.push_back(std::move(action));
}

CancellationSource::CancellationSource() {
  token_.state_ = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const {
  token_.state_->cancelled = true;
  // Emptying the list first lets an action register or cancel again without disturbing this loop.
  for (const auto& action : std::exchange(token_.state_->actions, {})) Guarded(action);
}

}  // namespace engine
