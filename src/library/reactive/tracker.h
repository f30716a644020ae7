#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include "library/functional/disposable.h"

namespace library {

class TrackerState;

/// Owns subscriptions and other disposables on behalf of something that lives for a while. Copies are the
/// same tracker; a default-made one keeps nothing.
class ITracker {
 public:
  ITracker() = default;

  /// Tracking something twice leaves one entry.
  void Track(const IDisposable& disposable) const;
  /// `action` runs once, when the tracker is disposed.
  void Track(std::function<void()> action) const;
  /// Forgets it without disposing it.
  void Untrack(const IDisposable& disposable) const;

  bool operator==(const ITracker&) const = default;
  size_t GetHashCode() const { return std::hash<TrackerState*>()(state_.get()); }

 protected:
  friend class WeakTracker;
  explicit ITracker(std::shared_ptr<TrackerState> state) : state_(std::move(state)) {}

  std::shared_ptr<TrackerState> state_;
};

/// How a tracked thing refers to its tracker without keeping it alive.
class WeakTracker {
 public:
  explicit WeakTracker(const ITracker& tracker) : state_(tracker.state_) {}

  /// A tracker that keeps nothing, once the real one has gone.
  ITracker Lock() const { return ITracker(state_.lock()); }

 private:
  std::weak_ptr<TrackerState> state_;
};

/// A tracker whose entries can be looked at.
class IInspectableTracker : public ITracker {
 public:
  int trackedCount() const;
  std::vector<IDisposable> trackedDisposables() const;

 protected:
  IInspectableTracker() = default;
};

/// A tracker as its owner sees it. It can itself be tracked by another.
class IDisposableTracker : public IInspectableTracker {
 public:
  /// Disposes the entries in the order of tracking; one that throws is logged. The tracker is then empty, and
  /// can be used again.
  void Dispose() const;
  operator IDisposable() const;

 protected:
  explicit IDisposableTracker(std::shared_ptr<TrackerState> state);
};

/// The ordinary tracker. Dispose it before its last copy goes: losing it with entries is an error, and
/// disposes nothing. One that lasts as long as the app need not be disposed.
class DisposableTracker : public IDisposableTracker {
 public:
  /// `location`, where the tracker is made, is not kept.
  DisposableTracker(std::source_location location = std::source_location::current());

  int count() const { return trackedCount(); }
};

/// The tracker that keeps nothing: under it, the handle that a subscription returns is its only owner.
class NoOpDisposableTracker : public IDisposableTracker {
 public:
  static NoOpDisposableTracker instance() { return {}; }

 private:
  NoOpDisposableTracker() : IDisposableTracker(nullptr) {}
};

}  // namespace library
