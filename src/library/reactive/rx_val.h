#pragma once

#include "library/reactive/recompute_value.h"
#include "library/reactive/rx_value.h"

namespace library {

/// A value derived from others. While it has subscribers its sources push into it; while it has none it is
/// connected to nothing, and each read asks its strategy whether to recompute.
template <class A>
class RxVal : public IRxVal<A> {
 public:
  RxVal(A initial, RecomputeValue<A> strategy, SubscribeToSource<A> subscribe, Comparer<A> comparer = nullptr)
      : IRxVal<A>(Stream::ForHandles(std::make_shared<Derived>(std::move(initial), std::move(strategy),
                                                               ToUntypedSource(std::move(subscribe)),
                                                               std::move(comparer)))) {}

 private:
  class Derived final : public ValueStream<A> {
   public:
    Derived(A initial, RecomputeValue<A> strategy, UntypedSource source, Comparer<A> comparer)
        : ValueStream<A>(std::move(initial), std::move(comparer), std::move(source)),
          strategy_(std::move(strategy)) {}

    std::string ToString() override { return this->Describe("RxVal", "last known value"); }

   private:
    void Pull() override {
      if (this->subscriberCount() != 0 || !strategy_.recompute) return;
      if (const Option<A> value = strategy_.recompute()) this->Store(*value);
    }
    bool Accept(const void* event) override { return this->Store(*static_cast<const A*>(event)); }
    /// The strategy reads the sources too.
    void ReleaseSource() override {
      ValueStream<A>::ReleaseSource();
      strategy_ = {};
    }

    RecomputeValue<A> strategy_;
  };
};

/// Whether a value made from a stream follows it while the value has no subscribers.
struct RxObservableToIRxValMode {
  Option<ITracker> maybeUpdatedWithoutSubscribers;

  static RxObservableToIRxValMode notUpdatedWithoutSubscribers() { return {}; }
  /// The value follows the stream until `tracker` is disposed.
  static RxObservableToIRxValMode UpdatedWithoutSubscribers(const ITracker& tracker) {
    return {Some(tracker)};
  }

  template <class A>
  void Apply(const IRxVal<A>& rx) const {
    if (maybeUpdatedWithoutSubscribers) rx.Subscribe(*maybeUpdatedWithoutSubscribers, [] {});
  }

  bool operator==(const RxObservableToIRxValMode&) const = default;
  size_t GetHashCode() const { return maybeUpdatedWithoutSubscribers.GetHashCode(); }
};

/// An operator's own subscriptions to its sources. No tracker owns them, only the connection that they are
/// part of.
template <class A, class F>
ISubscription Listen(const IRxObservable2<A>& source, F handler) {
  return source.Subscribe(NoOpDisposableTracker::instance(), ValueHandler<A>(std::move(handler)));
}
template <class A, class F>
ISubscription ListenToChanges(const IRxVal<A>& source, F handler) {
  return source.SubscribeWithoutEmit(NoOpDisposableTracker::instance(), std::move(handler));
}

}  // namespace library
