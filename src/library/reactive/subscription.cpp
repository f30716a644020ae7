/*
 * Gives subscription handles their behaviour. A handle forwards to a body that its copies share,
 * and the bodies here run an action, end another subscription before an action, or end a group.
 * The last two hold handles themselves, so they nest, and one Unsubscribe call runs down the whole
 * tree. A body that has ended stays ended and answers false.
 */
#include "library/reactive/subscription.h"

#include <algorithm>
#include <utility>

namespace library {
namespace {

// Each of these forgets what it holds before it runs any of it, so that it can be ended again from inside.

class ActionSubscription final : public ISubscription::Body {
 public:
  explicit ActionSubscription(std::function<void()> action) : action_(std::move(action)) {}

  bool isSubscribed() const override { return action_ != nullptr; }
  bool Unsubscribe() override {
    const auto action = std::exchange(action_, nullptr);
    if (action) action();
    return action != nullptr;
  }

 private:
  std::function<void()> action_;
};

class AndThenSubscription final : public ISubscription::Body {
 public:
  AndThenSubscription(ISubscription backing, std::function<void()> action)
      : backing_(std::move(backing)), action_(std::move(action)) {}

  // Follows the backing handle alone, so this can be false while the action still waits for the
  // first Unsubscribe.
  bool isSubscribed() const override { return backing_.isSubscribed(); }
  bool Unsubscribe() override {
    const auto action = std::exchange(action_, nullptr);
    // The result tells only of the backing: if that had ended earlier, the action still runs here,
    // yet the call returns false.
    const bool was_live = std::exchange(backing_, {}).Unsubscribe();
    if (action) action();
    return was_live;
  }

 private:
  ISubscription backing_;
  std::function<void()> action_;
};

class JoinedSubscription final : public ISubscription::Body {
 public:
  JoinedSubscription(ISubscription first, ISubscription second, std::vector<ISubscription> others)
      : parts_{std::move(first), std::move(second), std::move(others)} {}

  bool isSubscribed() const override {
    return parts_.first.isSubscribed() || parts_.second.isSubscribed() ||
           std::ranges::any_of(parts_.others, &ISubscription::isSubscribed);
  }
  bool Unsubscribe() override {
    const Parts parts = std::exchange(parts_, {});
    bool any_was_live = parts.first.Unsubscribe();
    // The |= evaluates its right side even when the flag is already true, so the later parts are
    // ended too; || would stop at the first live one.
    any_was_live |= parts.second.Unsubscribe();
    for (const ISubscription& other : parts.others) any_was_live |= other.Unsubscribe();
    return any_was_live;
  }

 private:
  /// Two direct slots spare the common case an array.
  struct Parts {
    ISubscription first;
    ISubscription second;
    std::vector<ISubscription> others;
  };

  Parts parts_;
};

ISubscription Joined(ISubscription first, ISubscription second, std::vector<ISubscription> others) {
  return ISubscription(
      std::make_shared<JoinedSubscription>(std::move(first), std::move(second), std::move(others)));
}

}  // namespace

bool ISubscription::isSubscribed() const {
  return body_ && static_cast<const Body&>(*body_).isSubscribed();
}

bool ISubscription::Unsubscribe() const {
  // This copy of the pointer keeps the body alive until the call returns, even if the action drops
  // the last handle to it.
  const auto body = std::static_pointer_cast<Body>(body_);
  return body && body->Unsubscribe();
}

ISubscription ISubscription::AndThen(std::function<void()> action) const {
  return ISubscription(std::make_shared<AndThenSubscription>(*this, std::move(action)));
}

ISubscription ISubscription::Join(ISubscription other) const {
  return Joined(*this, std::move(other), {});
}

ISubscription ISubscription::Join(std::vector<ISubscription> others) const {
  return Joined(*this, {}, std::move(others));
}

Subscription::Subscription(std::function<void()> on_unsubscribe)
    : ISubscription(std::make_shared<ActionSubscription>(std::move(on_unsubscribe))) {}

ISubscription JoinSubscriptions(std::vector<ISubscription> subscriptions) {
  // The two empty slots do nothing and answer false, so the list alone decides the result.
  return subscriptions.empty() ? Subscription::Empty() : Joined({}, {}, std::move(subscriptions));
}

}  // namespace library
