/*
 * Checks the operations that merge several observable values into one, and dictionaries that
 * report their changes. The tests write to the sources and compare what a recording heard with
 * what a direct read returns, so both pushed and pulled values are covered. Subscriptions hang on
 * the fixture's tracker; disposing it midway leaves the merged value without subscribers, to be
 * brought up to date when read.
 */
#include "library/functional/sequences.h"
#include "library/reactive/reactive_dict.h"
#include "library/reactive/rx_val_list_ops.h"
#include "tests/library/reactive/reactive_fixture.h"

namespace library {
namespace {

using testing::Pair;

/// The combined values take 2 to 15 sources, and the combined streams 2 to 7.
template <class... Args>
concept Zippable = requires(Args... args) {
  RxValOps::Zip(args...);
};
template <class... Args>
concept StreamZippable = requires(Args... args) {
  ObservableSubscribeOps::ZipObservable(args...);
};
static_assert(Zippable<IRxVal<int>, IRxVal<int>, std::plus<>> && !Zippable<IRxVal<int>, std::negate<>>);
// Eight streams are one too many, so no overload may accept the call.
static_assert(!StreamZippable<IRxVal<int>, IRxVal<int>, IRxVal<int>, IRxVal<int>, IRxVal<int>, IRxVal<int>,
                              IRxVal<int>, IRxVal<int>, std::plus<>>);

class CombinedValues : public ReactiveTest {
 protected:
  std::vector<RxRef<int>> sources{RxRef(1), RxRef(2), RxRef(3)};
};

// The zipper runs once at creation, once as the recording subscribes and once for the last write.
// The first two writes cause no run because nobody listens yet, and the read after disposal finds
// no source changed.
TEST_F(CombinedValues, ZipKeepsFifteenSourcesInTheirPlaces) {
  const std::array<RxRef<int>, 15> digits;
  int runs = 0;
  const auto zipper = [&](auto... digit) { return ++runs, (std::to_string(digit) + ...); };
  const auto text = std::apply([&](const auto&... all) { return RxValOps::Zip(all..., zipper); }, digits);
  digits[0].Set(1);
  digits[13].Set(2);
  const auto& seen = Record(text);
  digits[14].Set(3);
  tracker.Dispose();
  EXPECT_THAT(seen, ElementsAre("100000000000020", "100000000000023"));
  EXPECT_EQ(text.value(), seen.back());
  EXPECT_EQ(runs, 3);
}

TEST_F(CombinedValues, SourcesAreReadAndSubscribedFromLeftToRight) {
  std::string order;
  const auto traced = [&](char name) {
    // A lower-case letter marks a read, an upper-case one a subscription. The name is captured by
    // copy because the parameter is gone once the outer lambda returns.
    return RxVal<int>(0, RecomputeValueFn::Always([&, name] { return order += name, 0; }), [&, name](auto&) {
      order += char(std::toupper(name));
      return Subscription::Empty();
    });
  };
  const auto a = traced('a'), b = traced('b');
  RxValOps::Zip(a, b, std::plus()).SubscribeWithoutEmit(tracker, [] {}).Unsubscribe();
  EXPECT_EQ(std::exchange(order, ""), "ababAB");
  RxValOps::ZipSubscribe(a, b, tracker, [&](int, int) { order += '!'; });
  EXPECT_EQ(order, "abAB!");
}

TEST_F(CombinedValues, ZipSubscribeGivesEachCallTheValuesItBeganWith) {
  std::vector<std::pair<int, int>> calls;
  const auto subscription = RxValOps::ZipSubscribe(sources[0], sources[1], tracker, [&](auto& a, auto& b) {
    // Writing here starts a nested call, which records (7, 5) before the outer call records its
    // own pair. The outer b must still be 2 then, although its source already holds 5.
    if (a == 7) sources[1].Set(5);
    calls.emplace_back(a, b);
  });
  sources[0].Set(7);
  EXPECT_TRUE(subscription.Unsubscribe());
  sources[0].Set(8);
  EXPECT_THAT(calls, ElementsAre(Pair(1, 2), Pair(7, 5), Pair(7, 2)));
}

TEST_F(CombinedValues, ListsAreFoldedAndCollected) {
  const auto& sums = Record(JoinAll(sources, 0, std::plus()));
  const auto list = JoinAll(sources);
  sources[1].Set(10);
  EXPECT_THAT(sums, ElementsAre(6, 14));
  EXPECT_THAT(list.value(), ElementsAre(1, 10, 3));

  const std::vector options{RxRef(Some(1)), RxRef<Option<int>>(), RxRef(Some(3))};
  EXPECT_THAT(JoinAllOptions(options).value(), ElementsAre(1, 3));
}

TEST_F(CombinedValues, AnyThatFollowsChangesWithoutSearchingAgain) {
  sources.pop_back();
  int searches = 0;
  const auto& seen = Record(AnyThat(
      sources, [](int value) { return value > 0; }, [&] { ++searches; }));
  const auto& has_five = Record(AnyOf(sources, 5));
  // From {1, 2}, the first match goes 1, 5, 5, none, 7. The second step changes only a source
  // behind the match, so nothing is published for it.
  for (const auto& [index, value] : {std::pair(0, 5), {1, -1}, {0, -1}, {1, 7}}) sources[index].Set(value);
  EXPECT_THAT(seen, ElementsAre(Some(1), Some(5), Option<int>(), Some(7)));
  EXPECT_THAT(has_five, ElementsAre(false, true, false));
  EXPECT_EQ(searches, 1);
  EXPECT_FALSE(AnyOf(std::vector{RxRef(true)}, false).value());
  EXPECT_TRUE(AnyOf(std::vector{RxRef(false), RxRef(true)}).value());
}

TEST_F(CombinedValues, AnyThatReadsAgainAChangeItsPredicateRefused) {
  bool refusing = false;
  const auto positive =
      AnyThat(sources, [&](int value) { return refusing ? throw std::runtime_error("no") : value > 0; });
  Record(positive);
  refusing = true;
  sources[0].Set(-1);
  refusing = false;
  // Without subscribers the next read has to pull. The change to -1 must still count as unseen
  // after the predicate threw, or the read would keep the old match of 1 instead of moving on to
  // 2.
  tracker.Dispose();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Exception on event, unsubscribing! no")));
  EXPECT_EQ(positive.value(), Some(2));
}

using Dictionaries = ReactiveTest;

TEST_F(Dictionaries, PublishEachRealChangeInOrder) {
  const ReactiveDict<char, int> dict;
  std::string events;
  dict.Get('k').SubscribeWithoutEmit(tracker, [&](Option<int> value) { events += TextOf(value) + " "; });
  dict.onAdded().Subscribe(tracker, [&](auto entry) { events += fmt::format("+{} ", entry.second); });
  dict.onRemoved().Subscribe(tracker, [&](auto entry) { events += fmt::format("-{} ", entry.second); });
  dict.Remove('k');
  for (int value : {1, 1, 2}) dict.Set('k', value);
  dict.Remove('k');
  // Removing an absent key and setting an equal value publish nothing. Replacing 1 by 2 reports
  // the removal first, then the key's new value, then the addition.
  EXPECT_EQ(events, "Some(1) +1 -1 Some(2) +2 None -2 ");
  EXPECT_THAT(ToReadonlyArray(dict.values()), IsEmpty());
}

TEST_F(Dictionaries, ValuesAreReadAtEachWalk) {
  const ReactiveDict<char, int> dict;
  const auto values = dict.values();
  // Asking for a key creates no entry, so the walk below finds only 'b'.
  dict.Get('a');
  dict.Set('b', 1);
  EXPECT_THAT(ToReadonlyArray(values), ElementsAre(Pair('b', 1)));
  dict.Set('a', 2);
  dict.Remove('b');
  EXPECT_THAT(ToReadonlyArray(values), ElementsAre(Pair('a', 2)));
}

TEST_F(Dictionaries, AMappedOneFollowsUntilItsTrackerEnds) {
  const ReactiveDict<char, int> dict;
  dict.Set('a', 1);
  dict.Set('b', 2);
  // The first function gives the entries to add for a source entry, the second the keys to take
  // out when it goes. Changing 'a' from 1 to 3 therefore removes key 1 and adds key 3.
  const auto inverse = Map(
      dict, tracker, [](auto entry) { return std::vector{std::pair(entry.second, entry.first)}; },
      [](auto entry) { return std::vector{entry.second}; });
  dict.Set('a', 3);
  tracker.Dispose();
  dict.Remove('b');
  EXPECT_THAT(inverse.values(), ElementsAre(Pair(2, 'b'), Pair(3, 'a')));
}

}  // namespace
}  // namespace library
