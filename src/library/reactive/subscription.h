#pragma once

#include <functional>
#include <vector>

#include "library/functional/disposable.h"

namespace library {

/// A shared handle that ends one connection, once. Dropping it ends nothing, but somebody must own it: a
/// tracker, or else the subscriber. A default-made one has ended already.
class ISubscription : public IDisposable {
 public:
  /// What the copies of a handle share.
  class Body : public IDisposable::Body {
   public:
    virtual bool isSubscribed() const = 0;
    virtual bool Unsubscribe() = 0;
    void Dispose() final { Unsubscribe(); }
  };

  ISubscription() = default;
  explicit ISubscription(std::shared_ptr<Body> body) : IDisposable(std::move(body)) {}

  bool isSubscribed() const;
  /// True if this call ended a live connection. A call from inside the ending does nothing.
  bool Unsubscribe() const;

  /// A handle whose first ending ends this one and then runs `action`, even if this one had ended before.
  ISubscription AndThen(std::function<void()> action) const;
  /// A handle that ends this one and then the others, and is live while any of them is.
  ISubscription Join(ISubscription other) const;
  ISubscription Join(std::vector<ISubscription> others) const;
  ISubscription JoinEnum(const auto& others) const {
    return Join(std::vector<ISubscription>(std::begin(others), std::end(others)));
  }
};

/// A subscription that runs an action when it is ended. Without an action it has ended from the start.
class Subscription : public ISubscription {
 public:
  explicit Subscription(std::function<void()> on_unsubscribe);

  static ISubscription Empty() { return {}; }
};

/// A handle that ends all of these in order.
ISubscription JoinSubscriptions(std::vector<ISubscription> subscriptions);

}  // namespace library
