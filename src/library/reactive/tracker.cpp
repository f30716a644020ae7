/*
 * Holds the disposables given to a tracker until they are untracked or disposed of together.
 * Tracker handles forward to one shared TrackerState, whose disposing_ flag freezes the entries
 * while Dispose walks them. After the walk the set is empty and the flag clear, so the same
 * tracker can be filled again.
 */
#include "library/reactive/tracker.h"

#include "engine/base/app_wide.h"
#include "engine/base/demangle.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "library/functional/log.h"
#include "library/reactive/subscription.h"

namespace library {

/// The entries that the copies of a `DisposableTracker` share.
class TrackerState final : public IDisposable::Body {
 public:
  using Entries = OrderedMap<IDisposable, Unit>;

  ~TrackerState() override {
    if (entries_.empty() || IsAppEnding()) return;
    Guarded([] {
      Log::Error(
          "DisposableTracker had not disposed things upon finalization (when it was collected by the garbage "
          "collector). This should never be the case, as you should always dispose of the tracker before "
          "losing a reference. ");
    });
  }

  const Entries& entries() const { return entries_; }

  // During disposal a newcomer is ended at once: adding it would change the map under the loop in
  // Dispose, and EndDisposal would then discard it.
  void Track(const IDisposable& disposable) {
    if (!disposing_) {
      entries_.try_emplace(disposable);
      return;
    }
    Log::Error(
        fmt::format("Tried to track {} while disposing, auto-disposing the disposable!", TextOf(disposable)));
    disposable.Dispose();
  }

  void Untrack(const IDisposable& disposable) {
    // A stream's handle untracks itself as it ends, so Dispose can lead back here; erasing then
    // would disturb the running loop, and EndDisposal drops the entry anyway.
    if (!disposing_) entries_.erase(disposable);
  }

  void Dispose() override {
    if (disposing_) {
      return Log::Exception(std::logic_error(fmt::format(
          "Dispose() invoked while inside of Dispose(), for {}, this will lead to endless-loop and "
          "a stack overflow!",
          QualifiedTypeName(typeid(DisposableTracker)))));
    }
    disposing_ = true;
    try {
      for (const auto& entry : entries_) DisposeOrLog(entry.first);
    } catch (...) {
      EndDisposal();
      throw;
    }
    EndDisposal();
  }

 private:
  static void DisposeOrLog(const IDisposable& disposable) {
    try {
      disposable.Dispose();
    } catch (...) {
      Log::Error("Disposing of a tracker which failed with an exception!\n\n" +
                 MessageOf(std::current_exception()));
    }
  }

  void EndDisposal() {
    // The flag is cleared and the entries moved out first, because destroying them may run code
    // that calls this tracker, which then finds it empty and usable.
    disposing_ = false;
    const Entries disposed = std::exchange(entries_, Entries());
  }

  Entries entries_;
  bool disposing_ = false;
};

void ITracker::Track(const IDisposable& disposable) const {
  if (state_) state_->Track(disposable);
}

// No handle is returned, so the caller cannot untrack the action; without a state it is dropped
// and never runs.
void ITracker::Track(std::function<void()> action) const {
  Track(Subscription(std::move(action)));
}

void ITracker::Untrack(const IDisposable& disposable) const {
  if (state_) state_->Untrack(disposable);
}

int IInspectableTracker::trackedCount() const {
  return state_ ? static_cast<int>(state_->entries().size()) : 0;
}

std::vector<IDisposable> IInspectableTracker::trackedDisposables() const {
  std::vector<IDisposable> disposables;
  if (!state_) return disposables;
  for (const auto& entry : state_->entries()) disposables.push_back(entry.first);
  return disposables;
}

IDisposableTracker::IDisposableTracker(std::shared_ptr<TrackerState> state) {
  state_ = std::move(state);
}

void IDisposableTracker::Dispose() const {
  // The temporary handle shares the state, which so outlives the call even if a disposed entry
  // drops the last tracker.
  IDisposable(state_).Dispose();
}

IDisposableTracker::operator IDisposable() const {
  return state_;
}

DisposableTracker::DisposableTracker(std::source_location /*location*/)
    : IDisposableTracker(std::make_shared<TrackerState>()) {}

}  // namespace library
