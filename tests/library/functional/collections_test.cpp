/*
 * Checks helpers for sequences, lists, dictionaries and keyed matching. Filters such as Collect
 * and Except do their work while walked, so tests count callback calls or change an input between
 * building and reading. Removal and shuffling alter the vector passed in, while the dictionary
 * helpers leave their inputs alone and return a result.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/data/json.h"
#include "library/functional/dictionaries.h"
#include "library/functional/lists.h"
#include "library/functional/matching.h"
#include "library/functional/piping.h"
#include "library/functional/sequences.h"

namespace library {
namespace {

using testing::ElementsAre;

bool IsEven(int value) {
  return value % 2 == 0;
}

TEST(Sequences, CollectIsLazyAndAsksOncePerElementAndWalk) {
  int calls = 0;
  const auto halves = Collect(std::vector{1, 2, 3, 4}, [&](int n) { return ++calls, Opt(IsEven(n), n / 2); });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HeadOption(halves), Some(1));
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(ToReadonlyArray(halves), ElementsAre(1, 2));
  // Finding the head stops at 2, after two calls. A new walk starts over and asks for four
  // elements: 2 + 4 = 6.
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(MkStr(Flatten(std::vector<Option<int>>{Some(1), None, Some(3)}), ","), "1,3");
}

TEST(Sequences, ExceptKeepsRepeatsAndLooksAtTheSetAsItWalks) {
  std::set<int> excluded;
  const auto rest = Except(std::vector{1, 1, 2}, excluded, std::identity());
  // The set is read during the walk, so adding 2 after the view was built still removes it.
  // Repeated 1s stay.
  excluded.insert(2);
  EXPECT_THAT(ToReadonlyArray(rest), ElementsAre(1, 1));
  EXPECT_EQ(MkStr(Except(rest, std::vector{-1}, std::negate()), ""), "");
}

TEST(Sequences, SearchesStopAsSoonAsTheyKnow) {
  // On an endless range these searches return only by stopping early: OnlyOneOption at the second
  // element, IndexOf at the first match.
  const auto endless = std::views::iota(1);
  EXPECT_EQ(OnlyOneOption(endless), None);
  EXPECT_EQ(OnlyOneOption(std::vector{5}), Some(5));
  EXPECT_EQ(IndexOf(endless, IsEven), Some(1));
  EXPECT_TRUE(Any(endless, 3, std::equal_to()));
  int found = 9;
  // The element is the left operand: 1 > 5 and 2 > 5 both fail, and the failed search resets found
  // to the default.
  EXPECT_FALSE(TryFindObject(std::vector{1, 2}, 5, std::greater(), found));
  EXPECT_EQ(found, 0);
}

TEST(Sequences, CastsPassOverOtherTypesAndNulls) {
  using Failure = std::shared_ptr<std::runtime_error>;
  const std::vector<std::shared_ptr<std::exception>> errors{std::make_shared<std::logic_error>("a"), nullptr,
                                                            std::make_shared<std::runtime_error>("b")};
  EXPECT_THAT(ToReadonlyArray(FilterCast<Failure>(errors)), ElementsAre(errors[2]));
  Failure found;
  EXPECT_TRUE(TryFindObjectWithCast(
      errors, [](const auto&) { return true; }, found));
  EXPECT_EQ(found, errors[2]);
  EXPECT_EQ(MkStr(FilterCast<int>(std::vector<std::any>{1, {}, "x", 2}), ","), "1,2");
}

TEST(Sequences, AreWrittenAsText) {
  const int one = 1;
  const std::map<char, int> pairs{{'a', 1}, {'b', 2}};
  EXPECT_EQ(MkStr(std::vector<const int*>{&one, nullptr, &one}, ","), "1,,1");
  EXPECT_EQ(MkStr(std::vector<int>(), ",", "[", "]"), "[]");
  EXPECT_EQ(MkStr(pairs, " "), "a->1 b->2");
  EXPECT_EQ(ToStringKV(pairs), "[a=1, b=2]");
  EXPECT_EQ(WriteJson(ToJsonArray(std::vector{1, 2}, WriteValue<int>)), "[1,2]");
  EXPECT_EQ(ToValueDropdownList(std::vector{7}, TextOf<int>).at(0).text, "7");
}

TEST(Lists, RefuseBadIndicesAndStayAsTheyWere) {
  std::vector<int> list{1, 2, 3}, empty;
  EXPECT_FALSE(Get(list, -1) || Get(list, 3) || ToNonEmpty(empty));
  // 7 wraps to 7 % 3 = 1, the element 2; a negative index is refused, not wrapped.
  EXPECT_EQ(GetWrapped(list, 7), 2);
  EXPECT_EQ(GetRandom(empty), 0);
  EXPECT_THROW(GetWrapped(list, -1), std::out_of_range);
  EXPECT_THROW(GetWrapped(empty, 0), std::out_of_range);
  EXPECT_THROW(RemoveAtReplacingWithLast(list, 3), std::out_of_range);
  EXPECT_THROW(RemoveLast(empty), std::out_of_range);
  EXPECT_FALSE(TryRemove(list, 9));
  EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

TEST(Lists, RemoveSplitAndFold) {
  std::vector list{1, 2, 3, 2, 5};
  EXPECT_EQ(RemoveAtReplacingWithLast(list, 0), 1);
  // The last element has filled the gap, leaving 5 2 3 2. Now the first 2 goes and the order
  // holds: 5 3 2.
  EXPECT_TRUE(TryRemove(list, 2));
  EXPECT_THAT(Partition(list, IsEven), testing::Pair(ElementsAre(2), ElementsAre(5, 3)));
  // 2.5 + 1.5 + 1 = 5; cutting the terms to whole numbers would give 4.
  EXPECT_EQ(Sum(list, 0.5f, std::multiplies()), 5);
  EXPECT_EQ(Aggregate(list, 0, [](int digits, int digit) { return digits * 10 + digit; }), 532);
}

TEST(Lists, ShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three elements have 3! = 6 orders; if they are equally likely, 500 tries practically cannot
  // miss one.
  for (int i = 0; i < 500; ++i) orders.insert(Tap(std::vector{1, 2, 3}, [](auto& list) { Shuffle(list); }));
  EXPECT_EQ(orders.size(), 6u);
}

TEST(Dictionaries, KeepTheLaterValueAndLeaveTheirInputsAlone) {
  // The keys arrive as 1, 0, 1: the value 3 replaces 1 but keeps its place ahead of key 0.
  const auto last = CollectToDictionary(std::vector{1, 2, 3}, [](int n) { return Some(KV::A(n % 2, n)); });
  EXPECT_EQ(ToStringKV(SetItem(last, 0, 9)), "[1=3, 0=9]");
  EXPECT_EQ(ToStringKV(UnionWith(last, std::map<int, int>{{1, 7}, {5, 5}})), "[1=7, 0=2, 5=5]");
  EXPECT_EQ(Get(last, 0), Some(2));
  EXPECT_EQ(Get(last, 5), None);
}

TEST(Matching, ReportsEveryElementOnceAndInOrder) {
  const std::vector<std::string> firsts{"p1", "q2", "r1"}, seconds{"s2", "t3", "u2"};
  const auto key = [](const std::string& item) { return item[1]; };
  const auto note = [](std::string& notes, const auto&... parts) { notes += (TextOf(parts) + ...) + " "; };
  std::string notes;
  // p1 and r1 share key 1, so r1 is reported at once as unmatched. The seconds follow: s2 takes
  // q2, t3 has no partner, u2 finds q2 taken. The leftover p1 comes last.
  MatchWithIndex(firsts, seconds, notes, key, key, note, note, note);
  EXPECT_EQ(notes, "2r1 1q20s2 1t3 2u2 0p1 ");

  const auto join = [](char mark, auto a, auto b) { return Some(a + mark + b); };
  EXPECT_THAT(MatchWithAndCollect<std::string>(firsts, seconds, '+', key, key, join), ElementsAre("q2+s2"));
}

}  // namespace
}  // namespace library
