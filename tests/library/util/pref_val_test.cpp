/*
 * Pins down how typed values kept in Preferences are encoded, decoded and announced. The tests
 * write through one value object and read through raw Preferences or a second value with the same
 * key, so the stored form itself is checked. Errors that a test provokes must be taken from log,
 * or the fixture's teardown fails.
 */
#include "library/util/pref_val.h"

#include "engine/platform/preferences.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PrefValTest = tests::SceneTest;
using Words = std::map<std::string, std::string>;

enum class Fruit { Apple = 1, Pear = 2 };

IStoredValue<Words> StoredWords(Words fallback) {
  const auto text = std::make_shared<IdentitySerializer<std::string>>();
  return PrefVal::Dict<std::string, std::string>("words", text, text, std::move(fallback));
}

TEST_F(PrefValTest, ValuesSurviveARestartInTheirFixedEncodings) {
  const Instant epoch = std::chrono::sys_days(1970y / 1 / 1);
  PrefVal::UInt("count", 5).Set(0);
  PrefVal::StringArray("list", {}).Set({"a", "", "b"});
  PrefVal::DateTime("when", epoch + 1s).Set(epoch);
  StoredWords({}).Set({{"a", "1"}, {"b", ""}});
  // Setting the default on an absent key stores nothing, as HasKey shows below.
  PrefVal::Bool("untouched", true).Set(true);
  ResetAppWide();

  EXPECT_EQ(Preferences::GetInt("count"), std::numeric_limits<int>::min());
  // The empty middle item leaves two separators side by side. A StringSet reading the same text
  // drops it.
  EXPECT_EQ(Preferences::GetString("list"), "aオオb");
  EXPECT_EQ(Preferences::GetString("when"), "621355968000000000");
  EXPECT_EQ(Preferences::GetString("words"), "aカ1オbカ");
  EXPECT_FALSE(Preferences::HasKey("untouched"));
  EXPECT_EQ(PrefVal::UInt("count", 5).Get(), 0u);
  EXPECT_THAT(PrefVal::StringSet("list", {}).Get(), ElementsAre("a", "b"));
  EXPECT_EQ(PrefVal::DateTime("when", epoch + 1s).Get(), epoch);
  EXPECT_EQ(StoredWords({}).Get(), (Words{{"a", "1"}, {"b", ""}}));
}

TEST_F(PrefValTest, WhatDoesNotDecodeIsReportedAndGivesTheDefault) {
  Preferences::SetInt("flag", 3);
  EXPECT_TRUE(PrefVal::Bool("flag", true).Get());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Error parsing: key=flag, result=3. Falling back to default value."));
  // The same stored 3 reads as false here, and no error is logged.
  EXPECT_FALSE(PrefsUtils::GetBool("flag", true));

  // The second entry lacks its カ, which rejects the whole dictionary and not just that entry.
  Preferences::SetString("words", "aカ1オb");
  Preferences::SetString("when", "3155378976000000000");
  EXPECT_EQ(PrefVal::Enum("flag", Fruit::Pear).Get(), Fruit::Pear);
  EXPECT_EQ(StoredWords({}).Get(), Words());
  EXPECT_EQ(PrefVal::DateTime("when", {}).Get(), Instant());
  EXPECT_EQ(log.TakeErrors().size(), 3u);

  // Two listed names combine, 1 and 2 giving 3, though the stored number 3 is refused above.
  EXPECT_EQ(EnumStringSerializer<Fruit>().Read("Apple, Pear"), Some(static_cast<Fruit>(3)));
  EXPECT_FALSE(EnumStringSerializer<Fruit>().Read("apple"));
}

TEST_F(PrefValTest, SubscribersHearOfChangesMadeThroughTheSameValue) {
  const auto level = PrefVal::Int("level", 1);
  level.Set(2);
  std::vector<int> heard;
  const auto subscription = level.Subscribe({}, [&](int value) { heard.push_back(value); });
  // Subscribing has already delivered the current 2, and setting an equal value stays silent. The
  // 4 set through another object is not heard either, yet level reads it.
  level.Set(2);
  level.Set(3);
  PrefVal::Int("level", 1).Set(4);
  EXPECT_THAT(heard, ElementsAre(2, 3));
  EXPECT_EQ(level.AsVal().value(), 4);
}

TEST_F(PrefValTest, SeparatorsAreRefusedAndAnEmptyDictionaryIsKept) {
  const auto words = StoredWords({{"a", "default"}});
  int changes = 0;
  const auto subscription = words.SubscribeWithoutEmit({}, [&] { ++changes; });
  // Empty differs from the default and is stored, which makes the one change counted. The next two
  // sets are refused and leave it in place.
  words.Set({});
  words.Set({{"aカ", "1"}});
  words.Set({{"a", "オ"}});
  PrefVal::StringSet("set", {}).Set({"オ"});
  EXPECT_EQ(log.TakeErrors().size(), 3u);
  EXPECT_EQ(words.Get(), Words());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Preferences::HasKey("set"));
}

}  // namespace
}  // namespace library
