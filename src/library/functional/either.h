#pragma once

#include <cstdint>
#include <variant>

#include "library/functional/option.h"

namespace library {

/// One of two values. By custom the right one is the result and the left one the error. It starts as a right
/// that holds a default-made `R`.
template <class L, class R>
class Either {
 public:
  Either() : Either(std::in_place_index<1>, R()) {}
  /// Where both sides have one type, use `Left` and `Right`.
  template <class T>
  requires(!std::same_as<T, Either> && std::constructible_from<std::variant<L, R>, T>) Either(T value)
      : value_(std::move(value)) {}

  static Either Left(L left) { return Either(std::in_place_index<0>, std::move(left)); }
  static Either Right(R right) { return Either(std::in_place_index<1>, std::move(right)); }

  bool isLeft() const { return value_.index() == 0; }
  bool isRight() const { return !isLeft(); }

  /// The side that is not held reads as a default-made value.
  L unsafeGetLeft() const { return LeftValue().unsafeGet(); }
  R unsafeGetRight() const { return RightValue().unsafeGet(); }
  Option<L> LeftValue() const { return isLeft() ? Some(left()) : None; }
  Option<R> RightValue() const { return isRight() ? Some(right()) : None; }

  bool LeftValueOut(L& value) const { return LeftValue().ValueOut(value); }
  bool RightValueOut(R& value) const { return RightValue().ValueOut(value); }
  /// Writes both sides, and is true for a right.
  bool ValueOut(L& left_value, R& right_value) const {
    LeftValueOut(left_value);
    return RightValueOut(right_value);
  }

  L GetLeftOrThrow() const {
    if (isRight()) throw std::runtime_error("Should be left value, but was right(" + TextOrEmpty(right()));
    return left();
  }
  R GetRightOrThrow() const {
    if (isLeft()) throw std::runtime_error("Should be right value, but was left(" + TextOrEmpty(left()));
    return right();
  }

  template <class F>
  ResultOf<F, L> Fold(F if_left, auto if_right) const {
    if (isLeft()) return if_left(left());
    return if_right(right());
  }
  void VoidFold(auto if_left, auto if_right) const {
    Fold([&](const L& value) { if_left(value); }, [&](const R& value) { if_right(value); });
  }
  void VoidFold(const auto& data, auto if_left, auto if_right) const {
    Fold([&](const L& value) { if_left(value, data); }, [&](const R& value) { if_right(value, data); });
  }

  template <class F>
  ResultOf<F, L> FlatMapLeft(F mapper) const {
    return isLeft() ? mapper(left()) : ResultOf<F, L>::Right(right());
  }
  template <class F>
  ResultOf<F, R> FlatMapRight(F mapper) const {
    return isRight() ? mapper(right()) : ResultOf<F, R>::Left(left());
  }
  template <class F>
  auto MapLeft(F mapper) const {
    return FlatMapLeft([&](const L& value) { return Either<ResultOf<F, L>, R>::Left(mapper(value)); });
  }
  template <class F>
  auto MapRight(F mapper) const {
    return FlatMapRight([&](const R& value) { return Either<L, ResultOf<F, R>>::Right(mapper(value)); });
  }

  friend bool operator==(const Either& a, const Either& b) {
    if (a.isLeft() != b.isLeft()) return false;
    return a.isLeft() ? AreEqual(a.left(), b.left()) : AreEqual(a.right(), b.right());
  }
  /// Both slots count, the one not held as its default.
  int GetHashCode() const {
    uint32_t hash = isLeft();
    hash = hash * 397 ^ static_cast<uint32_t>(HashOf(unsafeGetLeft()));
    hash = hash * 397 ^ static_cast<uint32_t>(HashOf(unsafeGetRight()));
    return static_cast<int>(hash);
  }
  std::string ToString() const { return isLeft() ? CaseText("Left", left()) : CaseText("Right", right()); }

 private:
  template <size_t Side, class T>
  Either(std::in_place_index_t<Side> side, T&& value) : value_(side, std::forward<T>(value)) {}

  const L& left() const { return std::get<0>(value_); }
  const R& right() const { return std::get<1>(value_); }

  std::variant<L, R> value_;
};

/// `AsLeft<int>(error)`: the type of the other side is named, that of the value is deduced.
template <class R, class L>
Either<L, R> AsLeft(L left) {
  return Either<L, R>::Left(std::move(left));
}
template <class L, class R>
Either<L, R> AsRight(R right) {
  return Either<L, R>::Right(std::move(right));
}

}  // namespace library
