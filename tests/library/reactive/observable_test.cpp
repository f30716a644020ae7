/*
 * Checks how streams deliver events, connect to their sources and let go of their subscribers. A
 * subject is pushed into directly, while a derived stream connects for its first subscriber and
 * disconnects after its last. Many tests act from inside a callback, where subscribing, leaving,
 * pushing or destroying the owner meets a delivery that is still running. The lifetime tests hold
 * a shared witness in a callback and read its use count, which falls once the chain holding that
 * callback is freed.
 */
#include "engine/base/app_wide.h"
#include "library/reactive/rx_val_list_ops.h"
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

class Streams : public ReactiveTest {
 protected:
  /// Emits 7 as it connects.
  IRxObservable2<int> Eager() {
    // The event is pushed before the subscription is returned, so subscribers can react while the
    // stream is still connecting. The signs in links record each connection and disconnection.
    return Observable<int>([this](const ValueHandler<int>& push) {
      links += '+';
      push(7);
      return Subscription([this] { links += '-'; });
    });
  }

  Subject2<int> subject;
  std::string links;
};

TEST_F(Streams, QueueEventsSubmittedDuringADelivery) {
  subject.Subscribe(tracker, [&](int value) {
    if (value != 0) return;
    for (int queued : {1, 2, 3, 4}) subject.Push(queued);
  });
  const auto& seen = Record(subject);
  subject.Push(0);
  // The event in progress reaches every subscriber before the queue starts. Queued events do not
  // keep their order here: 1 is taken first, then 4, 3 and 2, as when the last entry fills the
  // place of the one just taken.
  EXPECT_THAT(seen, ElementsAre(0, 1, 4, 3, 2));
}

TEST_F(Streams, PutOffNewSubscribersButNotDepartures) {
  const std::vector<int>* late = nullptr;
  ISubscription leaver;
  subject.subscribeForOneEvent(tracker, [&] {
    leaver.Unsubscribe();
    late = &Record(subject);
    // The one-event subscriber is removed before its callback runs, the leaver has gone and the
    // recording has not joined yet.
    EXPECT_EQ(subject.subscriberCount(), 0);
    // This waits until the current delivery ends. By then the recording has joined, so it hears 2
    // but never 1.
    subject.Push(2);
  });
  leaver = subject.Subscribe(tracker, [] { FAIL(); });
  subject.Push(1);
  EXPECT_THAT(*late, ElementsAre(2));
  EXPECT_EQ(subject.ToString(), "Subject2(1 subs)");
  EXPECT_EQ(tracker.trackedCount(), 1);
}

TEST_F(Streams, DropOnlyTheSubscriberThatThrows) {
  const ISubscription failing = subject.Subscribe(tracker, [] { throw std::runtime_error("broke"); });
  const auto& seen = Record(subject);
  subject.Push(1);
  subject.Push(2);
  EXPECT_THAT(seen, ElementsAre(1, 2));
  // One error for two pushes shows that the failing subscriber was not called again.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Exception on event, unsubscribing! broke")));
  // Being dropped does not use up the handle, so its first explicit call still returns true.
  EXPECT_TRUE(failing.Unsubscribe());
  EXPECT_EQ(subject.subscriberCount(), 1);
}

TEST_F(Streams, ReportAndDropASubscriptionThatNobodyOwns) {
  int reports = 0;
  ObservableFn::onError() = [&](const std::string&) { ++reports; };
  // The returned subscription is discarded and this tracker keeps nothing, so no owner remains.
  // The callback must not run for either push.
  subject.Subscribe(NoOpDisposableTracker::instance(), [] { FAIL(); });
  subject.Push(1);
  subject.Push(2);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(Streams, OutliveTheirOwnerDuringADelivery) {
  auto owner = std::make_unique<RxRef<std::string>>();
  owner->SubscribeWithoutEmitForOneEvent(tracker, [&] {
    // This write is queued, and then the reference that is delivering is destroyed. The stream
    // must stay alive until both strings have reached the recording, which subscribed later. Forty
    // characters are more than common string buffers hold inline, so the text lives on the heap.
    owner->Set(std::string(40, 'b'));
    owner.reset();
  });
  const auto& seen = Record(*owner);
  owner->Set(std::string(40, 'a'));
  EXPECT_THAT(seen, ElementsAre("", std::string(40, 'a'), std::string(40, 'b')));
}

TEST_F(Streams, ConnectForTheFirstSubscriberAndDisconnectAfterTheLast) {
  const auto stream = Eager();
  EXPECT_THAT(Record(stream), ElementsAre(7));
  // The connection is already open, so the source does not emit its 7 again for a second
  // subscriber.
  EXPECT_THAT(Record(stream), IsEmpty());
  tracker.Dispose();
  Record(stream);
  tracker.Dispose();
  EXPECT_EQ(links, "+-+-");
}

TEST_F(Streams, ConnectSoundlyToASourceThatEmitsAtOnce) {
  const auto stream = Eager();
  stream.subscribeForOneEvent(tracker, [] {});
  // The subscriber has left before the connection exists as an object, so the stream must close it
  // as soon as it gets it.
  EXPECT_EQ(links, "+-");
  // Here a new subscriber joins in that same moment, so the connection must be kept.
  stream.subscribeForOneEvent(tracker, [&] { Record(stream); });
  EXPECT_EQ(links, "+-+");
  tracker.Dispose();
}

TEST_F(Streams, StayDisconnectedWhenConnectingThrows) {
  int attempts = 0;
  const Observable<int> stream([&](const auto&) -> ISubscription { throw ++attempts; });
  EXPECT_ANY_THROW(stream.Subscribe(tracker, [] {}));
  EXPECT_ANY_THROW(stream.Subscribe(tracker, [] {}));
  // A second attempt shows that the failed one did not leave the stream marked as connected.
  EXPECT_EQ(attempts, 2);
}

TEST_F(Streams, WrapCallbackRegistrations) {
  const std::function<void()>* registered = nullptr;
  const auto stream = ObservableFn::FromEventUnit([&](const auto& callback) { registered = &callback; },
                                                  [&](const auto& callback) {
                                                    // Removal is matched by address, so both functions
                                                    // must be given the same callback object.
                                                    if (registered == &callback) registered = nullptr;
                                                  });
  const IFuture<Unit> first = stream.ToFuture();
  (*registered)();
  // Completing the future ends the only subscription, so the callback is unregistered while it is
  // still running.
  EXPECT_TRUE(first.isCompleted());
  EXPECT_EQ(registered, nullptr);
}

TEST_F(Streams, CompleteAFutureWhoseChainNobodyKeeps) {
  const IFuture<int> first = Skip(Map(subject, std::negate()), 1).ToFuture();
  for (int value : {1, 2, 3}) subject.Push(value);
  // The chain skips -1 and completes with -2. It must stay alive without a handle until then and
  // leave the subject afterwards, so the 3 is not heard.
  EXPECT_EQ(first.CurrentValue(), Some(-2));
  EXPECT_EQ(subject.subscriberCount(), 0);
  EXPECT_EQ(RxRef(5).ToFuture().CurrentValue(), Some(5));
}

TEST_F(Streams, FreeAWaitingChainWithItsSource) {
  const auto witness = std::make_shared<int>();
  DiscardValue(Skip(subject, 1)).ToFuture().Subscribe([witness] {});
  EXPECT_EQ(witness.use_count(), 2);
  // Replacing the subject drops the last thing that kept the waiting chain, along with the
  // future's callback.
  subject = {};
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Streams, LetGoOfWhatWaitsOnThemOnceNobodyCanPushIntoThem) {
  const auto witness = std::make_shared<int>();
  auto reference = std::make_unique<RxRef<int>>(1);
  auto pushed = std::make_unique<Subject2<int>>();
  const IRxVal<int> view = *reference;
  const IRxObservable2<int> events = *pushed;
  Map(Map(view, std::negate()), std::negate())
      .SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), [witness] {});
  // The callback holds the stream that holds the callback. Only the stream dropping its
  // subscribers can break this cycle.
  events.subscribeForOneEvent(NoOpDisposableTracker::instance(), [witness, events] {});
  reference.reset();
  pushed.reset();
  EXPECT_EQ(witness.use_count(), 1);
  // The view keeps its last value but takes no new subscribers.
  EXPECT_EQ(view.value(), 1);
  EXPECT_FALSE(view.SubscribeWithoutEmit(tracker, [] {}).isSubscribed());
  EXPECT_EQ(view.subscriberCount() + events.subscriberCount() + tracker.trackedCount(), 0);
}

// Each chain waits on values derived from two references, and holds parts of both.
TEST_F(Streams, LetGoOfAChainOverSeveralDerivedValuesOnceNobodyCanChangeThem) {
  const auto negated = [](const IRxVal<int>& source) { return Map(source, std::negate()); };
  const auto wait_on_both = [&](const IRxVal<int>& first, const IRxVal<int>& second, auto on_sum,
                                auto on_product) {
    RxValOps::Zip(negated(first), negated(second), std::plus())
        .SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), on_sum);
    FlatMap(negated(first), [second = negated(second)](int factor) {
      return Map(second, [factor](int value) { return value * factor; });
    }).SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), on_product);
    const std::vector both{negated(first), negated(second)};
    JoinAll(both, 0, std::plus()).SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), on_sum);
    AnyOf(both, -2).SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), on_product);
  };
  const auto witness = std::make_shared<int>();
  auto first = std::make_unique<RxRef<int>>(1);
  std::vector<int> heard;
  const auto hear = [witness, &heard](int value) { heard.push_back(value); };

  // One that can still change keeps the chains, which read the other's last value.
  wait_on_both(*first, RxRef(10), hear, hear);
  // The local pointer and the callback count for two, and the four waiting chains for one copy
  // each.
  EXPECT_EQ(witness.use_count(), 6);
  first->Set(2);
  // The negated values are now -2 and -10: their sum is -12, their product 20, and the search for
  // -2 turns true, which arrives as 1.
  EXPECT_THAT(heard, ElementsAre(-12, 20, -12, 1));
  EXPECT_EQ(witness.use_count(), 2);

  const auto keep = [witness] {};
  wait_on_both(*first, RxRef(5), keep, keep);
  // Copies of the references themselves, which may write them.
  JoinAll(std::vector{*first, RxRef(5)}, 0, std::plus())
      .SubscribeWithoutEmitForOneEvent(NoOpDisposableTracker::instance(), keep);
  first.reset();
  // What remains is the local pointer and the two callbacks declared here. The writable copies
  // inside the last chain must not count as someone who can still write.
  EXPECT_EQ(witness.use_count(), 3);
}

TEST_F(Streams, FreeAppLongSubscriptionsQuietlyWhenTheAppEnds) {
  const auto witness = std::make_shared<int>();
  Map(RxRef(1), std::negate()).Subscribe(AppWide<DisposableTracker>(), [witness] {});
  ResetAppWide();
  // The fixture's final look at the log checks that this happens without an error.
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Streams, SubscribeLastKeepsOnlyTheLatest) {
  const RxRef value(1);
  std::string seen;
  IDisposable slot;
  value.SubscribeLast(slot, [&] { seen += 'a'; });
  value.SubscribeLast(slot, [&] { seen += 'b'; });
  value.Set(2);
  // Both subscriptions emit at once, but only the second hears the change.
  EXPECT_EQ(seen, "abb");
}

TEST_F(Streams, ASubTrackerLastsUntilTheNextEventOrTheEndOfItsOwner) {
  const RxRef value(1);
  std::vector<int> seen;
  const auto on_change = [&](int current, const ITracker& sub_tracker) {
    seen.push_back(current);
    sub_tracker.Track([&, current] { seen.push_back(-current); });
  };
  const ISubscription subscription = value.SubscribeWithSubTracker(tracker, on_change);
  value.Set(2);
  subscription.Unsubscribe();
  value.SubscribeWithSubTrackerWithoutEmit(tracker, on_change);
  value.Set(3);
  tracker.Dispose();
  // Each event first empties the tracker of the one before, hence -1 ahead of 2. Unsubscribing
  // alone empties nothing: the -2 comes only when the owning tracker is disposed, after the 3.
  EXPECT_THAT(seen, ElementsAre(1, -1, 2, 3, -2, -3));
}

}  // namespace
}  // namespace library
