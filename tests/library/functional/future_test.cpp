/*
 * Pins down when futures and their combinators call subscribers, and with what. A Future or
 * IPromise completes, an IFuture observes, and they share one result. Subscribers wait in order
 * until completion. Combinators derive new futures, which stay pending while the value they need
 * has not arrived.
 */
#include <gmock/gmock.h>

#include "library/functional/future_combinators.h"
#include "tests/support/log_capture.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Future, CallsSubscribersInOrderAndLateOnesAtOnce) {
  IPromise<int> promise;
  const IFuture<int> future = FutureFn::Create(promise);
  std::vector<int> seen;
  future.Subscribe([&](int value) {
    seen.push_back(value);
    // The value is stored before delivery starts, so this nested subscription runs at once, ahead
    // of the next subscriber: 5, -1, 6.
    future.Subscribe([&] { seen.push_back(-1); });
  });
  future.Subscribe([&] { seen.push_back(-2); }).Dispose();
  future.Subscribe([&](int value) { seen.push_back(value + 1); });
  EXPECT_EQ(future.CurrentValue(), None);

  promise.Complete(5);
  EXPECT_THAT(seen, ElementsAre(5, -1, 6));
  EXPECT_EQ(future.CurrentValue(), Some(5));
  EXPECT_EQ(future.Subscribe([] {}), EmptyDisposable::instance());
}

TEST(Future, KeepsItsFirstValue) {
  tests::LogCapture log;
  const Future<int> future;
  future.Complete(1);
  // TryComplete gives up silently, whereas Complete on a completed future logs an error; neither
  // replaces the value.
  future.TryComplete(3);
  future.Complete(2);
  EXPECT_EQ(future.CurrentValue(), Some(1));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Trying to complete Future with 2, when it is already completed with 1."));
}

TEST(Future, DisposalsDuringTheDeliverySkipOnlyTheDisposed) {
  const Future<Unit> future;
  std::string seen;
  IDisposable first, third;
  first = future.Subscribe([&, name = std::string(40, 'a')] {
    first.Dispose();
    third.Dispose();
    // Reads the capture after disposing its own subscription, so the closure has to outlive that
    // call. 40 characters exceed the usual small-string buffer, which puts the text on the heap.
    seen += name[0];
  });
  future.Subscribe([&] { seen += 'b'; });
  third = future.Subscribe([&] { seen += 'c'; });
  future.Subscribe([&] { seen += 'd'; });
  future.Complete();
  EXPECT_EQ(seen, "abd");
}

TEST(Future, OutlivesItsOwnerDuringTheDeliveryAndThenReleasesItsSubscribers) {
  auto owner = std::make_unique<Future<std::string>>();
  const auto seen = std::make_shared<std::string>();
  owner->Subscribe([&] { owner.reset(); });
  // Holding a copy of the future makes a cycle through its own subscriber list. The list must be
  // released after delivery for the count to fall back to 1.
  owner->Subscribe([seen, itself = *owner](const std::string& value) { *seen = value; });
  owner->Complete(std::string(40, 'x'));
  EXPECT_EQ(seen->size(), 40u);
  EXPECT_EQ(seen.use_count(), 1);
}

TEST(Future, LetsGoOfItsSubscribersOnceNobodyCanCompleteIt) {
  const auto witness = std::make_shared<int>();
  IFuture<int> pending;
  {
    const Future<int> future;
    pending = future;
    // The captured observer does not count as a completer. Once the Future is gone, this
    // subscriber is dropped, and the later one is not kept.
    future.Subscribe([witness, pending] {});
  }
  pending.Subscribe([witness] {});
  EXPECT_EQ(witness.use_count(), 1);
  EXPECT_EQ(pending.CurrentValue(), None);
  EXPECT_EQ(FutureFn::CreateCompleted(2).Map([](int value) { return value + 1; }).CurrentValue(), Some(3));
}

TEST(Future, ASubscribersExceptionReachesTheCompleter) {
  const Future<int> future;
  future.Subscribe([] { throw std::runtime_error("no"); });
  future.Subscribe([] { FAIL(); });
  EXPECT_THROW(future.Complete(1), std::runtime_error);
  // The value was set before the throw, so the future is complete although the second subscriber
  // is skipped.
  EXPECT_TRUE(future.isCompleted());
}

TEST(FutureCombinators, TransformAndChain) {
  const Future<int> source;
  const Future<std::string> second;
  const auto doubled = source.Map([](int value) { return value * 2; });
  const auto chained = source.FlatMap([=](int) { return second; });
  const auto odd = source.Collect([](int value) { return Opt(value % 2 == 1, value); });
  const auto even = source.Collect([](int value) { return Opt(value % 2 == 0, value); });

  source.Complete(3);
  EXPECT_EQ(doubled.CurrentValue(), Some(6));
  EXPECT_EQ(odd.CurrentValue(), Some(3));
  // A None from the collector leaves even pending, and chained now waits for second.
  EXPECT_FALSE(even.isCompleted() || chained.isCompleted());
  second.Complete("done");
  EXPECT_EQ(chained.CurrentValue(), Some("done"));
  EXPECT_TRUE(FutureFn::Async<int>([](IPromise<int> p) { p.Complete(1); }).DiscardValue().isCompleted());
}

TEST(FutureCombinators, FirstTakesTheWinner) {
  const Future<int> slow, fast;
  const auto winner = First(slow, fast);
  fast.Complete(7);
  slow.Complete(1);
  EXPECT_EQ(winner.CurrentValue(), Some(7));
  // With both complete, argument order decides: slow gives 1 although fast ended earlier.
  EXPECT_EQ(First(slow, fast).CurrentValue(), Some(1));
  EXPECT_FALSE(First(Future<int>(), FutureFn::CreateIncompletable<int>()).isCompleted());
}

TEST(FutureCombinators, WhenAllListsValuesInCompletionOrder) {
  const std::vector<Future<int>> futures(3);
  const auto all = WhenAll(futures);
  futures[2].Complete(2);
  futures[0].Complete(0);
  EXPECT_FALSE(all.isCompleted());
  futures[1].Complete(1);
  EXPECT_THAT(*all.CurrentValue(), ElementsAre(2, 0, 1));
  EXPECT_THAT(*WhenAll(std::vector<IFuture<int>>()).CurrentValue(), IsEmpty());
}

}  // namespace
}  // namespace library
