/*
 * Checks Option, Either and Percentage as values: which side is present, what reading a missing
 * side gives, and which callback runs. Handlers that must not be called throw, so a passing check
 * also proves that their branch was left alone. Out-parameters and hashes show that an unused slot
 * reads as its type's default.
 */
#include "library/functional/option.h"

#include <gmock/gmock.h>

#include "library/functional/either.h"
#include "library/functional/percentage.h"

namespace library {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Returns int so that it can stand where a handler must yield a value.
int Unreachable() {
  throw std::logic_error("called on the wrong branch");
}

TEST(Option, TellsPresenceFromTheValue) {
  EXPECT_NE(Some(0), None);
  EXPECT_EQ(Option<int>(), None);
  // Unlike plain floats, where NaN differs from itself, two options holding NaN are equal.
  EXPECT_EQ(Some(NAN), Some(NAN));
  EXPECT_EQ(Some(Option<int>()).Flatten(), None);
  EXPECT_EQ(Some(Some(5)).ToString(), "Some(Some(5))");
  EXPECT_EQ(Option<int>().ToString(), "None");

  int* null = nullptr;
  EXPECT_EQ(Some(null).ToString(), "Some()");
  // OptionFn::A maps null pointers to None, while Some keeps them; an empty string or 0 counts as
  // present.
  EXPECT_EQ(OptionFn::A(null), None);
  EXPECT_EQ(OptionFn::A(std::shared_ptr<int>()), None);
  EXPECT_TRUE(OptionFn::A(std::string()) && OptionFn::A(0));
}

TEST(Option, ReadsAnEmptyOneAsTheDefaultOrThrows) {
  const Option<int> none;
  int value = 3;
  EXPECT_FALSE(none.ValueOut(value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(none | Some(2) | Some(3), Some(2));
  EXPECT_ANY_THROW(*none);
  EXPECT_THAT([&] { none.GetOrThrow("gone"); }, ThrowsMessage<std::exception>(StrEq("gone")));
  EXPECT_TRUE(Option<bool>().IsNoneOrTrue() && Option<bool>().IsNoneOrFalse());
  EXPECT_FALSE(Some(false).IsNoneOrTrue() || Some(true).IsNoneOrFalse());
}

TEST(Option, CallsOnlyTheBranchItTakes) {
  const Option<int> none;
  const auto never = [](auto...) { return Unreachable(); };
  EXPECT_EQ(none.Map(never), None);
  EXPECT_EQ(none.Filter(never), None);
  EXPECT_EQ(Some(1).Zip(none, never), None);
  EXPECT_EQ(Opt(false, never), None);
  EXPECT_EQ(Some(1).GetOrInvoke(never), 1);
  EXPECT_EQ(Some(1).OrElse([] { return Some(Unreachable()); }), Some(1));
  EXPECT_EQ(none.Fold(4, never), 4);
  EXPECT_EQ(Some(1).Fold(never, std::negate()), -1);
  // The 10 is passed on to the handler, giving 10 + 2. The last handler serves the case where the
  // second option alone is present; the second handler serves both present.
  EXPECT_EQ(none.Fold2(Some(2), 10, never, never, never, std::plus()), 12);
  EXPECT_EQ(Some(1).Fold2(Some(2), never, std::minus(), never, never), -1);
  EXPECT_EQ(Some(1).Map(2, std::plus()), Some(3));
  EXPECT_EQ(Some(1).ToLeft(never), AsLeft<int>(1));
  EXPECT_EQ(none.ToRight([] { return 2; }), AsLeft<int>(2));
}

TEST(Either, HoldsOneSide) {
  using Result = Either<std::string, int>;
  const Result error = "bad", five = 5;
  EXPECT_EQ(Result(), Result(0));
  EXPECT_NE(AsLeft<int>(1), AsRight<int>(1));
  EXPECT_EQ(five.MapRight(std::negate()), Result(-5));
  EXPECT_EQ(error.MapRight(std::negate()).ToString(), "Left(bad)");
  EXPECT_EQ(error.MapLeft([](const std::string& text) { return text.size(); }).LeftValue(), Some<size_t>(3));
  EXPECT_THAT([&] { five.GetLeftOrThrow(); },
              ThrowsMessage<std::exception>(StrEq("Should be left value, but was right(5")));

  std::string left;
  int right = 1;
  EXPECT_FALSE(error.ValueOut(left, right));
  EXPECT_EQ(std::pair(left, right), std::pair(std::string("bad"), 0));
}

TEST(Either, HashesTheSideAndBothSlots) {
  const auto empty_text = static_cast<uint32_t>(std::hash<std::string>()(""));
  // The hash is ((side * 397) ^ left) * 397 ^ right, with side 1 for left and 0 for right. The
  // unused slot joins in with its default's hash. Unsigned arithmetic lets the product wrap.
  EXPECT_EQ((Either<int*, int*>::Left(nullptr).GetHashCode()), 397 * 397);
  EXPECT_EQ((Either<int, int>::Right(0).GetHashCode()), 0);
  EXPECT_EQ((Either<std::string, int>(5).GetHashCode()), static_cast<int>(empty_text * 397 ^ 5));
  EXPECT_EQ((Either<int, std::string>(2).GetHashCode()), static_cast<int>((397 ^ 2) * 397 ^ empty_text));
}

TEST(Percentage, IsAnUnclampedFraction) {
  EXPECT_EQ(Percentage(0.25f).ToString(), "25%");
  EXPECT_LT(Percentage(0.2f) - Percentage(0.5f), Percentage(0));
  EXPECT_EQ(Percentage(NAN), Percentage(NAN));
  EXPECT_EQ(Percentage(-0.f).GetHashCode(), 6749);
  // 0 and 1.5 lie at or beyond the ends of the range, so both outcomes are certain despite the
  // random draw.
  EXPECT_FALSE(Percentage(0).checkRandomChance());
  EXPECT_TRUE(Percentage(1.5f).checkRandomChance());
}

}  // namespace
}  // namespace library
