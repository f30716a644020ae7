/*
 * Checks types that hold one of several cases, or two at once, and their serialized forms. JSON
 * text fills the stored fields and a flag or case number, from which value() gives the active
 * case. Inactive fields keep their contents, which shows in equality, in the validation lists and
 * after ChangeVariant.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "library/functional/ior.h"
#include "library/functional/percentage.h"
#include "library/functional/serialized_either.h"
#include "library/functional/serialized_one_of.h"
#include "library/functional/serialized_option.h"

namespace library {
namespace {

using testing::ElementsAre;

TEST(Ior, HoldsWhicheverSidesArePresent) {
  const Option<int> none;
  // Two empty options give no Ior, since it needs at least one side.
  EXPECT_FALSE(IorFn::A(none, none));
  EXPECT_EQ(IorFn::A(Some(1), none)->MapLeft(std::negate()).ToString(), "Left(-1)");
  EXPECT_EQ(IorFn::A(none, Some(2))->MapLeft(std::negate()).ToString(), "Right(2)");

  const Ior<int, int> both = *IorFn::A(Some(1), Some(2));
  EXPECT_EQ(both.MapLeft(std::negate()).ToString(), "Both(-1, 2)");
  EXPECT_TRUE(both.Left() && both.Right() && !both.OnlyLeft() && !both.OnlyRight());
  // With both sides present the left handler is used, giving 1 and not -2.
  EXPECT_EQ(both.FoldLeft(std::identity(), std::negate()), 1);
  EXPECT_EQ((Ior<int, char>('x').FoldLeft(std::negate(), std::identity())), 'x');
}

TEST(OneOf, HoldsOneCase) {
  const OneOf<int, bool, std::string> text = "hi";
  // AsA reports the absent case as empty, whereas unsafeGetA returns the default 0.
  EXPECT_TRUE(text.IsC() && !text.AsA() && text.unsafeGetA() == 0);
  EXPECT_EQ(text.ToString(), "C(hi)");
  std::string seen;
  text.VoidFold([](int) { FAIL(); }, [](bool) { FAIL(); }, [&](const std::string& value) { seen = value; });
  EXPECT_EQ(seen, "hi");
}

TEST(SerializedFields, AnOptionKeepsItsValueWhateverItsFlag) {
  const auto present = FromJson<SerializedOption<int>>(R"({"_isSome": true, "_value": 3})");
  const auto hidden = FromJson<SerializedOption<int>>(R"({"_value": 3})");
  EXPECT_EQ(present.value(), Some(3));
  EXPECT_EQ(present, SerializedOption<int>(Some(3)));
  EXPECT_EQ(present.ToString(), "SerializedOption<int>(3)");
  EXPECT_EQ(hidden.value(), None);
  // hidden reads as None but still stores 3, and equality compares what is stored.
  EXPECT_NE(hidden, SerializedOption<int>());
  EXPECT_THAT(hidden.BlacklistedValidationFields(), ElementsAre("_value"));
  EXPECT_EQ(SerializedOption<int>().GetHashCode(), 6749 * 397);
}

TEST(SerializedFields, AStringOptionAndAReferenceOptionAreKindsOfTheirOwn) {
  const char* fields = R"({"_isSome": true, "_value": "a"})";
  const auto string = FromJson<SerializedOptionString>(fields);
  const auto text = FromJson<SerializedOption<std::string>>(fields);
  EXPECT_EQ(string.value(), Some(std::string("a")));
  // Equal fields are not enough for ==, which tells the two kinds apart in both directions; Equals
  // accepts them.
  EXPECT_NE(string, text);
  EXPECT_NE(text, string);
  EXPECT_TRUE(string.Equals(text) && text.Equals(string));
  EXPECT_EQ(string, FromJson<SerializedOptionString>(fields));
  EXPECT_EQ(SerializedOptionString().value(), None);

  struct Shape {};
  const auto shape = std::make_shared<Shape>();
  const SerializedOptionReference<Shape> one(shape), other(shape);
  EXPECT_EQ(one, one);
  // Both hold the same shape, but one equals itself and not other: identity counts here, not
  // content.
  EXPECT_NE(one, other);
  EXPECT_EQ(one.value(), Some(shape));
  EXPECT_THAT(SerializedOptionReference<Shape>().BlacklistedValidationFields(), ElementsAre("_value"));
}

TEST(SerializedFields, OnlyTheActiveCaseIsRead) {
  auto either = FromJson<SerializedEither<int, float>>(R"({"_left": 1, "_right": 2})");
  // With no flag in the text the right side is active. The stored 1 comes back once the variant
  // changes.
  EXPECT_EQ(either.value(), AsRight<int>(2.f));
  EXPECT_THAT(either.BlacklistedValidationFields(), ElementsAre("_left"));
  either.ChangeVariant();
  EXPECT_EQ(either.value(), (SerializedEither<int, float>(1).value()));

  auto one_of = FromJson<SerializedOneOf<int, int, int>>(R"({"_case": 1, "_a": 1, "_b": 2, "_c": 3})");
  EXPECT_THAT(one_of.BlacklistedValidationFields(), ElementsAre("_a", "_c"));
  for (const char* text : {"B(2)", "C(3)", "A(1)"}) {
    EXPECT_EQ(one_of.value().ToString(), text);
    // Moves from B to C and then wraps round to A; the stored numbers survive the switch.
    one_of.ChangeVariant();
  }

  EXPECT_EQ((FromJson<Ior<int, int>>(R"({"__case": 1, "__right": 4})").ToString()), "Right(4)");
  EXPECT_EQ(FromJson<Percentage>(ToJson(FromJson<Percentage>("0.5"))), Percentage(0.5f));
}

}  // namespace
}  // namespace library
