/*
 * Checks how subscriptions and trackers run the actions handed to them: once, in the order given,
 * and also when an action calls back into its owner. The tests note letters in a string, so the
 * final text proves both order and count. The fixture supplies the shared tracker and the log,
 * from which expected errors are taken out.
 */
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

using Subscriptions = ReactiveTest;
using Trackers = ReactiveTest;

TEST_F(Subscriptions, EndOnceAndInOrderEvenFromInside) {
  std::string order;
  ISubscription all;
  const auto note = [&](char name) {
    return [&, name] {
      order += name;
      // Unsubscribing from inside must report false. The size check ends the recursion after six
      // letters, should the inner call run the actions again.
      EXPECT_FALSE(order.size() > 5 || all.Unsubscribe());
    };
  };
  const std::function<ISubscription()> makers[] = {
      [&] { return Subscription([&] { note('a')(), note('b')(), note('c')(); }); },
      [&] { return Subscription(note('a')).AndThen(note('b')).AndThen(note('c')); },
      [&] {
        return Subscription(note('a')).Join({Subscription(note('b')), {}, Subscription(note('c'))});
      },
  };
  for (const auto& make : makers) {
    order.clear();
    all = make();
    EXPECT_TRUE(all.isSubscribed() && all.Unsubscribe());
    EXPECT_FALSE(all.isSubscribed() || all.Unsubscribe());
    EXPECT_EQ(order, "abc");
  }
}

TEST_F(Subscriptions, CombineWithEndedOnes) {
  bool ran = false;
  // The result is false because nothing was subscribed any more, yet the added action runs.
  EXPECT_FALSE(Subscription::Empty().AndThen([&] { ran = true; }).Unsubscribe());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Subscription(nullptr).Join(Subscription([] {})).isSubscribed());
  EXPECT_EQ(JoinSubscriptions({}), Subscription::Empty());
}

TEST_F(Trackers, DisposeInOrderAndCanBeUsedAgain) {
  std::string order;
  const IDisposable twice = ActionDisposable([&] { order += 'a'; });
  const IDisposable forgotten = ActionDisposable([&] { order += 'x'; });
  tracker.Track(twice);
  tracker.Track(forgotten);
  tracker.Track([&] { order += 'b'; });
  // Tracked a second time, the same disposable is neither counted twice nor moved: a still comes
  // before b.
  tracker.Track(twice);
  tracker.Untrack(forgotten);
  EXPECT_EQ(tracker.trackedCount(), 2);
  tracker.Dispose();
  tracker.Track([&] { order += 'c'; });
  tracker.Dispose();
  EXPECT_EQ(order, "abc");
}

TEST_F(Trackers, SurviveWhateverTheirEntriesDo) {
  auto owner = std::make_unique<DisposableTracker>();
  std::string order;
  // The inner action is tracked while disposal runs, and is noted before b, which was tracked
  // earlier.
  owner->Track([&] { owner->Track([&] { order += 'a'; }); });
  owner->Track([&] { owner->Dispose(); });
  owner->Track([] { throw std::runtime_error("broke"); });
  // Destroys the tracker in the middle of its own Dispose(); b must still run.
  owner->Track([&] { owner.reset(); });
  owner->Track([&] { order += 'b'; });
  owner->Dispose();
  EXPECT_EQ(order, "ab");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("while disposing"),
                                            HasSubstr("Dispose() invoked while inside of Dispose(), for "
                                                      "library::DisposableTracker, this will lead to "
                                                      "endless-loop and a stack overflow!"),
                                            HasSubstr("exception!\n\nbroke")));
}

TEST_F(Trackers, ComplainAndDisposeNothingWhenLostWithEntries) {
  // The temporary tracker dies at the end of this statement with its entry left. Running that
  // entry would fail the test.
  DisposableTracker().Track([] { FAIL(); });
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("had not disposed things")));
}

}  // namespace
}  // namespace library
