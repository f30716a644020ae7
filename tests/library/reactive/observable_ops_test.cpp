/*
 * Checks the operators that filter, join, number, switch and combine event streams, and those that
 * turn a stream into a value. Each test builds its chain on the fixture's subjects, records the
 * output and pushes events by hand, so delivery is synchronous and the expected lists are exact.
 * Operators that remember something are also tested across disconnection, since the tracker can be
 * disposed and then used again for a new connection.
 */
#include "library/reactive/observable_ops.h"

#include "library/reactive/rx_ref.h"
#include "library/reactive/zip.h"
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

using Mode = RxObservableToIRxValMode;
using testing::Pair;

class StreamOps : public ReactiveTest {
 protected:
  void Push(std::initializer_list<int> values) {
    for (int value : values) source.Push(value);
  }

  Subject2<int> source, other;
};

TEST_F(StreamOps, TransformEachEvent) {
  const auto is_odd = [](int value) { return value % 2 == 1; };
  const auto& odd = Record(Filter(source, is_odd));
  const auto& even = Record(FilterFalse(Map(source, is_odd)));
  // Each event n expands to n - 1 copies of itself: 1 gives nothing, 2 gives one event and 3 gives
  // two.
  const auto& repeated = Record(FlatMap(source, [](int value) { return std::vector(value - 1, value); }));
  const auto& joined = Record(Join(source, other));
  const auto& either = Record(JoinDiscard(source, other));
  Push({1, 2, 3});
  other.Push(9);
  EXPECT_THAT(odd, ElementsAre(1, 3));
  EXPECT_EQ(even.size(), 1u);
  EXPECT_THAT(repeated, ElementsAre(2, 3, 3));
  EXPECT_THAT(joined, ElementsAre(1, 2, 3, 9));
  EXPECT_EQ(either.size(), 4u);
}

TEST_F(StreamOps, JoinRefusesAnEventOfAnotherType) {
  const Subject2<std::any> anything;
  const auto& joined = Record(Join(source, anything));
  anything.Push(1);
  // This value does not hold an int, so the conversion fails and is logged. Taking the error keeps
  // the fixture's final check from failing.
  anything.Push("two");
  EXPECT_THAT(joined, ElementsAre(1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad_cast")));
}

TEST_F(StreamOps, StartAfreshAtEachConnection) {
  const auto numbered = ZipWithIndex(Skip(ChangedValues(source), 1));
  for (int connection = 0; connection < 2; ++connection) {
    EXPECT_EQ(source.subscriberCount(), 0);
    const auto& seen = Record(numbered);
    // The repeated 6 is dropped, then the first 5 is skipped, which leaves 6 and 5 with indices 0
    // and 1. A last value kept from the previous round would be 5 and would swallow the first
    // event of the second round.
    Push({5, 6, 6, 5});
    EXPECT_THAT(seen, ElementsAre(Pair(6, 0), Pair(5, 1)));
    tracker.Dispose();
  }
}

TEST_F(StreamOps, ReportChanges) {
  const auto& changes = Record(Changes(source));
  // The earlier half of a pair is the previous event, not the last one reported: 2 is in the same
  // ten as 1 and reports nothing, yet 12 is paired with 2.
  const auto& by_tens = Record(ChangesOpt(source, [](int a, int b) { return a / 10 == b / 10; }));
  Push({1, 1, 2, 12});
  EXPECT_THAT(changes, ElementsAre(Pair(1, 2), Pair(2, 12)));
  EXPECT_THAT(by_tens, ElementsAre(Pair(Option<int>(), 1), Pair(Some(2), 12)));
}

TEST_F(StreamOps, OncePerTickGivesTheLatestEvent) {
  const auto& seen = Record(OncePerTick(source, other));
  Push({1, 2, 3});
  other.Push(0);
  // No new event has come since the last tick, so this one delivers nothing.
  other.Push(0);
  EXPECT_THAT(seen, ElementsAre(3));
}

TEST_F(StreamOps, FlatMapSwitchesAndLetsGo) {
  const RxRef<int> inner[] = {RxRef(10), RxRef(20)};
  const auto switched = FlatMap(source, [&](int index) { return inner[index]; });
  const auto& seen = Record(switched);
  Push({0, 1});
  inner[0].Set(11);
  inner[1].Set(21);
  tracker.Dispose();
  EXPECT_THAT(seen, ElementsAre(10, 20, 21));

  // The last subscriber leaves while the inner stream is being subscribed.
  switched.subscribeForOneEvent(tracker, [] {});
  // The inner value emits 11 as it is subscribed, and the one-event subscriber leaves before that
  // subscription is handed back. It must still be released then, or inner[0] would keep a
  // subscriber.
  Push({0});
  EXPECT_EQ(source.subscriberCount() + inner[0].subscriberCount() + inner[1].subscriberCount(), 0);
}

TEST_F(StreamOps, AValueFollowsItsStreamAsTheModeSays) {
  const auto lazy = ToRxVal(source, Mode::notUpdatedWithoutSubscribers(), 0);
  const auto mode = Mode::UpdatedWithoutSubscribers(tracker);
  const auto sum = ToRxVal(source, mode, 100, [](int event, int total) { return total + event; });
  const auto last_odd = CollectLastValue(Map(source, [](int n) { return Opt(n % 2 == 1, n); }), mode, 0);
  int reads = 0;
  const auto counted = ToRxVal(DiscardValue(source), mode, [&] { return ++reads; });
  Push({1, 2});
  tracker.Dispose();
  Push({3});
  // The unsubscribed value stays at 0, and the others stop at the tracker's disposal, so the 3
  // reaches none of them. The sum is 100 + 1 + 2, the even event leaves the last odd value at 1,
  // and the counter ran once at the start and once per event. The extra parentheses keep the
  // commas from splitting the macro's arguments.
  EXPECT_THAT((std::vector{lazy.value(), sum.value(), last_odd.value(), counted.value()}),
              ElementsAre(0, 103, 1, 3));

  const auto recomputed = ToRxVal(DiscardValue(source), [&] { return reads; });
  reads = 50;
  EXPECT_EQ(recomputed.value(), 50);
}

TEST_F(StreamOps, ZipsWaitForEverySource) {
  const RxRef hundreds(100);
  const auto& sums = Record(
      ObservableSubscribeOps::ZipObservable(source, other, hundreds, [](auto... n) { return (n + ...); }));
  std::vector<std::pair<int, int>> pairs;
  int emptied = 0;
  ObservableSubscribeOps::ZipSubscribe(other, other, tracker,
                                       [&](int a, int b) { pairs.emplace_back(a, b); });
  ObservableSubscribeOps::ZipSubscribeWithSubTracker(
      source, hundreds, tracker, [&](int, int, const ITracker& sub) { sub.Track([&] { ++emptied; }); });
  Push({1, 2});
  other.Push(10);
  other.Push(20);
  EXPECT_THAT(sums, ElementsAre(112, 122));
  // The same stream stands on both sides, so a push arrives twice: 20 first meets the old 10 on
  // the right, then itself.
  EXPECT_THAT(pairs, ElementsAre(Pair(10, 10), Pair(20, 10), Pair(20, 20)));
  // The second source event empties the first sub tracker, and the disposal below empties the
  // second.
  EXPECT_EQ(emptied, 1);
  tracker.Dispose();
  EXPECT_EQ(emptied, 2);
}

}  // namespace
}  // namespace library
