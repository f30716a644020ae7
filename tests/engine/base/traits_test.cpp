/*
 * Checks the texts, equality and hashes that the traits give to enums and nested values, and the
 * order that the map keeps.
 */
#include "engine/base/traits.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/ordered_map.h"

namespace engine {
namespace {

enum class Fruit { None = -1, Apple, Pear = 5 };

TEST(Traits, NamesEnumeratorsAndTypes) {
  EXPECT_EQ(EnumName(Fruit::None), "None");
  // No enumerator has the value 3, so its number stands in for a name.
  EXPECT_EQ(EnumName(Fruit{3}), "3");
  EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
  EXPECT_EQ(TypeName<std::optional<Fruit>>(), "optional<Fruit>");
  EXPECT_EQ(TextOf(std::tuple(1.5f, true, Fruit::Apple, std::shared_ptr<int>())), "(1.5, True, Apple, null)");
}

TEST(Traits, NotANumberEqualsItselfInsideTuplesAndLists) {
  EXPECT_TRUE(AreEqual(std::pair(1, NAN), std::pair(1, -NAN)));
  // The two differ in sign but count as equal, so their hashes must agree too.
  EXPECT_EQ(HashOf(std::pair(1, NAN)), HashOf(std::pair(1, -NAN)));
  EXPECT_TRUE(AreEqual(std::vector{NAN}, std::vector{NAN}));
  EXPECT_FALSE(AreEqual(std::vector{NAN}, std::vector{NAN, 1.f}));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
  OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}};
  map.insert_or_assign(3, 'z');
  map.erase(1);
  // Assigning to 3 kept its place, but 1 was erased first and so comes back at the end: 3, 2, 1.
  map[1] = 'y';
  auto copy = map;
  map.clear();
  using testing::Pair;
  EXPECT_THAT(copy, testing::ElementsAre(Pair(3, 'z'), Pair(2, 'c'), Pair(1, 'y')));
  EXPECT_EQ(copy.at(2), 'c');
}

}  // namespace
}  // namespace engine
