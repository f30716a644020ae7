/*
 * Holds two values and a tag that says which of them count. Both sides are stored at all times,
 * and the factories fill the unused one with a default, so both types need one. `Left`, `Right`,
 * `FoldLeft`, `MapLeft` and `ToString` go through `CheckedCase` before they use a side, while the
 * `unsafe` and `Only` readers do not.
 */
#pragma once

#include "engine/data/describe.h"
#include "library/functional/match_failure.h"
#include "library/functional/option.h"

namespace library {

// `CheckedCase` tests the range from `Left` to `Both`, so a new case has to lie between them.
enum class IorCase { Left, Right, Both };

/// A left value, a right value, or both. A side that is not held reads as a default-made value.
template <class A, class B>
class Ior {
 public:
  DECLARE_TYPE(Ior);
  using Case = IorCase;

  Ior() = default;
  Ior(A left, B right) : Ior(std::move(left), std::move(right), Case::Both) {}
  /// Where both sides have one type, use `Left` and `Right`.
  explicit Ior(A left) requires(!std::same_as<A, B>) : Ior(Left(std::move(left))) {}
  // Takes exactly a `B`, without conversion, so `Ior<float, int>(5)` is a right value although 5
  // also converts to float.
  explicit Ior(std::same_as<B> auto right) requires(!std::same_as<A, B>) : Ior(Right(std::move(right))) {}

  static Ior Left(A left) { return Ior(std::move(left), B(), Case::Left); }
  static Ior Right(B right) { return Ior(A(), std::move(right), Case::Right); }
  static Ior Both(A left, B right) { return Ior(std::move(left), std::move(right)); }

  const A& unsafeLeft() const { return left_; }
  const B& unsafeRight() const { return right_; }
  Case which() const { return case_; }

  Option<A> Left() const { return CheckedCase() != Case::Right ? Some(left_) : None; }
  Option<B> Right() const { return CheckedCase() != Case::Left ? Some(right_) : None; }
  // A case outside the enumeration gives nothing here rather than throwing.
  Option<A> OnlyLeft() const { return case_ == Case::Left ? Some(left_) : None; }
  Option<B> OnlyRight() const { return case_ == Case::Right ? Some(right_) : None; }

  /// Where there are both, the left wins.
  auto FoldLeft(auto if_left, auto if_right) const {
    // The result has the type that `if_left` returns, so what `if_right` returns must convert to
    // it.
    return Left().Fold([&] { return if_right(right_); }, if_left);
  }

  template <class F>
  Ior<ResultOf<F, A>, B> MapLeft(F mapper) const {
    using Result = Ior<ResultOf<F, A>, B>;
    // The mapper is not called without a left value, as `left_` would be only a default.
    if (CheckedCase() == Case::Right) return Result::Right(right_);
    return case_ == Case::Left ? Result::Left(mapper(left_)) : Result::Both(mapper(left_), right_);
  }

  std::string ToString() const {
    if (CheckedCase() == Case::Both) return CaseText("Both", left_, right_);
    return case_ == Case::Left ? CaseText("Left", left_) : CaseText("Right", right_);
  }

 private:
  Ior(A left, B right, Case which) : left_(std::move(left)), right_(std::move(right)), case_(which) {}

  Case CheckedCase() const {
    return case_ >= Case::Left && case_ <= Case::Both ? case_ : throw MatchFailure(case_);
  }

  A left_{};
  B right_{};
  Case case_ = Case::Left;
};

template <class A, class B>
void Ior<A, B>::Describe(TypeBuilder<Self>& type) {
  FIELD_AS(left_, "__left");
  FIELD_AS(right_, "__right");
  FIELD_AS(case_, "__case");
}

namespace IorFn {

/// Whichever of the two are present; nothing if neither is.
template <class L, class R>
Option<Ior<L, R>> A(const Option<L>& left, const Option<R>& right) {
  if (left) return Some(right ? Ior<L, R>::Both(*left, *right) : Ior<L, R>::Left(*left));
  return right ? Some(Ior<L, R>::Right(*right)) : None;
}

}  // namespace IorFn
}  // namespace library
