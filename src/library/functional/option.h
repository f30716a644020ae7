#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/functional/value_text.h"

namespace library {

template <class L, class R>
class Either;
template <class A>
class Option;

/// What a function gives for these arguments, as a plain value.
template <class F, class... Args>
using ResultOf = std::decay_t<std::invoke_result_t<F&, const Args&...>>;

struct NoneType {};

/// Converts to the empty option of any type.
inline constexpr NoneType None;

/// A present option. The value is not examined: it may be null.
template <class A>
constexpr Option<A> Some(A value) {
  return Option<A>::Some(std::move(value));
}

/// A value that may be missing. It is empty unless made by `Some`, and true in a condition when present.
template <class A>
class Option {
 public:
  using Value = A;

  constexpr Option() = default;
  constexpr Option(NoneType) {}
  template <std::convertible_to<A> B>
  constexpr Option(const Option<B>& other) {
    if (other) value_.emplace(*other);
  }
  template <std::convertible_to<A> B>
  constexpr Option(const std::optional<B>& other) {
    if (other) value_.emplace(*other);
  }

  static constexpr Option Some(A value) {
    Option option;
    option.value_.emplace(std::move(value));
    return option;
  }

  constexpr bool isSome() const { return value_.has_value(); }
  constexpr bool isNone() const { return !isSome(); }
  constexpr explicit operator bool() const { return isSome(); }

  /// The value, or a default-made `A` when there is none.
  A unsafeGet() const { return value_ ? *value_ : A(); }
  /// These throw when the option is empty.
  constexpr const A& operator*() const { return value_.value(); }
  constexpr const A* operator->() const { return &value_.value(); }

  /// Always writes `unsafeGet()`.
  bool ValueOut(A& value) const {
    value = unsafeGet();
    return isSome();
  }
  A GetOrElse(A fallback) const { return value_ ? *value_ : std::move(fallback); }
  A GetOrInvoke(auto fallback) const {
    if (value_) return *value_;
    return fallback();
  }
  A GetOrThrow(const std::string& message) const {
    if (!value_) throw std::runtime_error(message);
    return *value_;
  }

  Option operator|(const Option& second) const { return value_ ? *this : second; }
  /// As `|`, but the second option is computed only when it is needed.
  Option OrElse(auto second) const { return value_ ? *this : Option(second()); }

  template <class F>
  Option<ResultOf<F, A>> Map(F mapper) const {
    if (!value_) return None;
    return library::Some(mapper(*value_));
  }
  template <class F>
  ResultOf<F, A> FlatMap(F mapper) const {
    if (!value_) return None;
    return mapper(*value_);
  }
  auto Map(const auto& data, auto mapper) const {
    return Map([&](const A& value) { return mapper(value, data); });
  }
  auto FlatMap(const auto& data, auto mapper) const {
    return FlatMap([&](const A& value) { return mapper(value, data); });
  }
  /// For an option of an option.
  A Flatten() const { return GetOrElse(None); }
  Option Filter(auto predicate) const { return Exists(predicate) ? *this : Option(); }
  template <class B, class F>
  Option<ResultOf<F, A, B>> Zip(const Option<B>& other, F zipper) const {
    if (!value_ || !other) return None;
    return library::Some(zipper(*value_, *other));
  }

  bool Exists(auto predicate) const { return value_ && predicate(*value_); }
  bool IsNoneOrTrue() const requires std::same_as<A, bool> { return GetOrElse(true); }
  bool IsNoneOrFalse() const requires std::same_as<A, bool> { return !GetOrElse(false); }

  /// `if_none` is the result itself or a function that gives it.
  template <class IfNone, class F>
  ResultOf<F, A> Fold(IfNone if_none, F if_some) const {
    if (value_) return if_some(*value_);
    if constexpr (std::invocable<IfNone&>) {
      return if_none();
    } else {
      return if_none;
    }
  }
  template <class B, class F>
  ResultOf<F, A, B> Fold2(const Option<B>& other, auto if_none, F if_some, auto only_a, auto only_b) const {
    if (value_) return other ? if_some(*value_, *other) : only_a(*value_);
    return other ? only_b(*other) : if_none();
  }
  auto Fold2(const auto& other, const auto& data, auto if_none, auto if_some, auto only_a,
             auto only_b) const {
    const auto with_data = [&](auto& f) { return [&](const auto&... values) { return f(values..., data); }; };
    return Fold2(other, with_data(if_none), with_data(if_some), with_data(only_a), with_data(only_b));
  }
  void VoidFold(auto if_none, auto if_some) const {
    if (value_) {
      if_some(*value_);
    } else {
      if_none();
    }
  }
  void IfSome(auto action) const {
    if (value_) action(*value_);
  }

  /// These two need either.h.
  template <class F>
  Either<A, ResultOf<F>> ToLeft(F right) const {
    using Result = Either<A, ResultOf<F>>;
    return value_ ? Result::Left(*value_) : Result::Right(right());
  }
  template <class F>
  Either<ResultOf<F>, A> ToRight(F left) const {
    using Result = Either<ResultOf<F>, A>;
    return value_ ? Result::Right(*value_) : Result::Left(left());
  }

  /// A sequence of no element or one.
  std::vector<A> AsEnumerable() const { return value_ ? std::vector<A>(1, *value_) : std::vector<A>(); }

  friend bool operator==(const Option& a, const Option& b) { return a && b ? AreEqual(*a, *b) : !a && !b; }
  size_t GetHashCode() const { return value_ ? CombineHashes(HashOf(*value_), 1) : 0; }
  std::string ToString() const { return value_ ? CaseText("Some", *value_) : "None"; }

 private:
  std::optional<A> value_;
};

template <class T>
inline constexpr bool kIsOption = false;
template <class A>
inline constexpr bool kIsOption<Option<A>> = true;

/// `value` if `condition` holds. A function is called only then, and its result is taken.
template <class T>
auto Opt(bool condition, T value) {
  if constexpr (std::invocable<T&>) {
    return condition ? Some(value()) : None;
  } else {
    return condition ? Some(std::move(value)) : None;
  }
}

namespace OptionFn {

using library::Some;

template <class T>
Option<T> None() {
  return {};
}

/// The guarded construction: a null pointer, or a handle to a destroyed object, gives the empty option.
template <class T>
Option<T> A(T value) {
  return IsNull(value) ? Option<T>() : Some(std::move(value));
}

}  // namespace OptionFn
}  // namespace library
