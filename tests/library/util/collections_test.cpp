/*
 * Exercises the collection helpers through short sequences of changes whose results show order,
 * duplicates, failures and removal. Most expectations depend on the state left by the lines
 * before, so a changed step shifts those after it. The scene fixture is shared by all the tests,
 * though they work on plain values.
 */
#include "engine/data/yaml.h"
#include "library/util/collections/double_dictionary.h"
#include "library/util/collections/memo.h"
#include "library/util/collections/multi_value_dictionary.h"
#include "library/util/collections/priority_overrides.h"
#include "library/util/collections/sequence_equals_list.h"
#include "library/util/collections/serializable_dictionary.h"
#include "library/util/collections/tree.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using std::string;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Collections = tests::SceneTest;

// A base and one class of it, to show that an authored `type` decides which class a value gets.
struct Shape : Described {};
struct Disc : Shape {
  DECLARE_TYPE(Disc);
};
DEFINE_TYPE(Disc) {}

TEST_F(Collections, AnAuthoredDictionaryKeepsItsOrderAndItsClasses) {
  auto table =
      ParseYaml("_pairs: [{_key: b, _value: 1}, {_key: a, _value: 2}, {_key: b, _value: 3}]", "table")
          .As<SerializableDictionary<string, int>>();
  // Reading by index finds the first b in the list, while ContainsKey needs a dictionary of unique
  // keys and throws as long as b is there twice, even when asked for a.
  EXPECT_EQ(table["b"], 1);
  EXPECT_THROW(table.ContainsKey("a"), std::invalid_argument);
  EXPECT_TRUE(table.Remove("b"));
  // Without a change between them, two calls return the same dictionary. The Add below replaces
  // the value of a in its place in the list, and the dictionary fetched earlier still says 2.
  const auto before = table.dictionary();
  EXPECT_EQ(table.dictionary(), before);
  table.Add("a", 7);
  EXPECT_THAT(table.Values(), ElementsAre(7, 3));
  EXPECT_TRUE(table.Contains("a", 7));
  EXPECT_EQ(before->at("a"), 2);
  table.Clear();
  EXPECT_FALSE(table.ContainsKey("a"));
  EXPECT_THROW(table["a"], std::out_of_range);

  // By place, each change is seen by the next lookup.
  table.Insert(0, {"c", 1});
  table.Insert(1, {"d", 2});
  EXPECT_TRUE(table.ContainsKey("c"));
  table.RemoveAt(0);
  EXPECT_FALSE(table.ContainsKey("c"));
  table.SetAt(0, {"e", 5});
  EXPECT_THAT(table.Keys(), ElementsAre("e"));
  table.Insert(1, {"e", 6});
  EXPECT_EQ(table.Count(), 2);
  EXPECT_THROW(table.ContainsKey("e"), std::invalid_argument);
  // Given a pair, Remove goes by its key and takes the first match: of e 5 and e 6 the first goes,
  // and 6 remains.
  EXPECT_TRUE(table.Remove(table.At(1)));
  EXPECT_EQ(table.At(0).value(), 6);
  EXPECT_THROW(table.RemoveAt(1), std::out_of_range);
  // One pair is left, so positions 0 and 1 are valid for inserting and 2 is past the end.
  EXPECT_THROW(table.Insert(2, {"f", 0}), std::out_of_range);

  const auto shapes = ParseYaml("_pairs: [{_key: 1, _value: {type: Disc}}]", "shapes")
                          .As<SerializableDictionaryValueReference<int, Shape>>();
  EXPECT_TRUE(dynamic_cast<Disc*>(shapes.begin()->value().get()));
}

TEST_F(Collections, APoolLendsWhatCameBackLastEmptied) {
  const char* storage = nullptr;
  {
    // Leaving the block destroys `second` before `first`, so `first` is returned last and lent
    // next. Its text is cleared but its buffer kept, which the equal address shows.
    auto first = StringBuilderPool::Get(), second = StringBuilderPool::Get();
    second->assign(100, 'b');
    storage = first->assign(100, 'a').data();
  }
  auto again = StringBuilderPool::Get();
  EXPECT_EQ(*again, "");
  EXPECT_TRUE(again->data() == storage);

  const auto item = std::make_shared<int>();
  // The borrowed list goes back at the end of this statement and must drop its items, or the pool
  // would keep the object alive.
  StackPool<std::shared_ptr<int>>::Get()->push_back(item);
  EXPECT_EQ(item.use_count(), 1);
}

TEST_F(Collections, AMemoComputesEachKeyOnceUnlessThatFails) {
  int calls = 0;
  auto memo =
      MemoFn::Create<int>([&](int key) { return ++calls == 1 ? throw std::runtime_error("once") : key * 2; });
  // A failed computation stores nothing, so the next lookup computes 8 and the one after reuses
  // it: two calls in total.
  EXPECT_THROW(memo[4], std::runtime_error);
  EXPECT_EQ(memo[4] + memo[4], 16);
  EXPECT_EQ(calls, 2);
}

TEST_F(Collections, ASharedListComparesByItsElements) {
  const auto shared = std::make_shared<std::vector<int>>(std::vector{1, 2});
  // The list works on the caller's vector rather than a copy, so its edits show in *shared.
  SequenceEqualsList<int> list(shared);
  const auto copy = ToSequenceEqualsList(*shared);
  EXPECT_TRUE(list == copy);
  list.Insert(2, 3);
  list.RemoveAt(0);
  EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
  EXPECT_THAT(*shared, ElementsAre(2, 3));
  EXPECT_FALSE(list == copy);
  EXPECT_EQ(copy.ToString(), "[1, 2]");
}

TEST_F(Collections, RemovingAValueTakesItsKeysOutOfEverySet) {
  MultiValueDictionary<string, char> words(
      [](const string& word, auto& letters) { letters.assign(word.begin(), word.end()); });
  // The repeated "bc" counts once. Removing b drops "ab" and "bc", which leaves two words and no
  // entry for a.
  for (const char* word : {"ab", "bc", "bc", "cd", "dd"}) words.Add(word);
  EXPECT_THAT(words.AllFor('b'), UnorderedElementsAre("ab", "bc"));
  words.RemoveValue('b');
  EXPECT_EQ(words.count(), 2);
  EXPECT_THAT(words.AllFor('c'), ElementsAre("cd"));
  EXPECT_FALSE(words.ContainsValue('a'));
  words.Remove("cd");
  words.CopyToClipboard();
  EXPECT_EQ(Clipboard::Text(), "d -> dd");
}

TEST_F(Collections, PairingAKeyAgainEndsItsFormerPair) {
  // Hash and equality both use the lower-case letter, since equal keys must have equal hashes.
  struct AnyCase {
    size_t operator()(char c) const { return std::tolower(c); }
    bool operator()(char a, char b) const { return std::tolower(a) == std::tolower(b); }
  };
  DoubleDictionary<char, char, AnyCase> pairs;
  // A new pair displaces old ones on both sides: "bx" ends "ax", and "By" ends both "bx" and "cy",
  // as B equals b. One pair is left, and removing x changes nothing.
  for (const char* pair : {"ax", "bx", "cy", "By"}) pairs.Add(pair[0], pair[1]);
  pairs.RemoveSecond('x');
  EXPECT_EQ(pairs.count(), 1);
  EXPECT_EQ(pairs['b'], 'y');
  char first = '?';
  // The custom comparison covers first keys only, so Y does not find y, and a failed search resets
  // the output to zero.
  EXPECT_FALSE(pairs.TryGetBySecond('Y', first));
  EXPECT_EQ(first, 0);

  DoubleDictionaryWithValue<char, int, int> valued;
  valued.Add('a', 1, 5);
  valued.Add('a', 1, 7);
  int value = 0;
  EXPECT_TRUE(valued.TryGetBySecond(1, value, first));
  EXPECT_EQ(std::pair(value, first), std::pair(7, 'a'));
  EXPECT_EQ(*valued.Get('a'), std::pair(7, 1));
  valued.Remove('a');
  EXPECT_FALSE(valued.ContainsSecond(1));
}

TEST_F(Collections, ATreeIsWalkedInOrderAndHandsResultsDown) {
  auto root = TreeFn::create(
      std::vector<string>{"bx", "ay", "a", "", "a"}, [](const string& entry) { return entry; },
      [](const string& entry, std::span<const char> path) {
        return entry + "@" + string(path.begin(), path.end());
      });
  // A node's data is made by the entry that first creates it: "ay" passes through a before "a"
  // itself is added.
  EXPECT_EQ(root.branches.at('a')->data, "ay@a");
  string trace;
  root.visit(
      trace, [](string&, auto&) { return 0; }, [](string& out, int, auto&) { out += "."; },
      [](char segment, string& out, auto&, int depth) { return out += segment, out += "(", depth + 1; },
      [](char, string& out, auto&, int) { out += ")"; },
      [](const string&, string& out, int depth) { out += std::to_string(depth); });
  // Branches come in key order and before the node's own values. The value "a" was added twice but
  // appears once, as the single 1.
  EXPECT_EQ(trace, "a(y(2)1)b(x(2))0.");
  root.removeValue("a");
  root.removeValue("ay");
  EXPECT_EQ(root.nestedCount(), 3);
}

TEST_F(Collections, OnlyChangesOfTheWinningOverrideAreApplied) {
  enum class Level { Low, Mid, High };
  using enum Level;
  string applied;
  PriorityOverrides<Level, char> overrides(
      [&](const Option<char>& value) { applied += value.GetOrElse('-'); });
  // Removing from an empty set applies nothing.
  overrides.AddOrRemove(Mid, None);
  for (const auto& [level, value] :
       {std::pair{Low, 'a'}, {High, 'c'}, {Mid, 'b'}, {High, 'c'}, {High, 'C'}, {Low, 'A'}}) {
    overrides.Add(level, value);
  }
  // Taking High away uncovers b, and the second removal has no effect. Then come A and, with
  // nothing left, "-". Mid's b and Low's A were added under a higher level, so they are applied
  // only here.
  for (const Level level : {High, High, Mid, Low}) overrides.AddOrRemove(level, None);
  EXPECT_EQ(applied, "acCbA-");
}

}  // namespace
}  // namespace library
