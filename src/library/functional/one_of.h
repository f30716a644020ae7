/*
 * Keeps one value in a `std::variant` and names its index through `OneOfCase`. The `As` methods
 * copy the value out as an option, the `unsafeGet` methods build on them, and `Fold` hands it to
 * the function for its case. A variant left without a value by a throwing assignment matches no
 * case: the options are empty and `Fold` throws.
 */
#pragma once

#include <variant>

#include "library/functional/option.h"

namespace library {

// The order must match the variant's indexes, since `which` casts one to the other.
enum class OneOfCase { A, B, C };

/// Exactly one of three values. It starts as a default-made `A`.
template <class A, class B, class C>
class OneOf {
 public:
  using Case = OneOfCase;

  OneOf() = default;
  template <class T>
  requires(!std::same_as<T, OneOf> && std::constructible_from<std::variant<A, B, C>, T>) OneOf(T value)
      : value_(std::move(value)) {}
  /// For cases that share a type: `OneOf<int, int, int>(std::in_place_index<1>, 5)`.
  template <size_t Index>
  OneOf(std::in_place_index_t<Index> index, auto value) : value_(index, std::move(value)) {}

  Case which() const { return static_cast<Case>(value_.index()); }
  bool IsA() const { return which() == Case::A; }
  bool IsB() const { return which() == Case::B; }
  bool IsC() const { return which() == Case::C; }

  Option<A> AsA() const { return IsA() ? Some(std::get<0>(value_)) : None; }
  Option<B> AsB() const { return IsB() ? Some(std::get<1>(value_)) : None; }
  Option<C> AsC() const { return IsC() ? Some(std::get<2>(value_)) : None; }
  /// A case that is not held reads as a default-made value.
  A unsafeGetA() const { return AsA().unsafeGet(); }
  B unsafeGetB() const { return AsB().unsafeGet(); }
  C unsafeGetC() const { return AsC().unsafeGet(); }

  // The result type comes from `if_a`: if that returns an int, a 2.5 from `if_b` becomes 2.
  template <class F>
  ResultOf<F, A> Fold(F if_a, auto if_b, auto if_c) const {
    if (IsA()) return if_a(std::get<0>(value_));
    if (IsB()) return if_b(std::get<1>(value_));
    return if_c(std::get<2>(value_));
  }
  void VoidFold(auto if_a, auto if_b, auto if_c) const {
    // The wrappers drop any results, so the three functions may return different types.
    Fold([&](const A& a) { if_a(a); }, [&](const B& b) { if_b(b); }, [&](const C& c) { if_c(c); });
  }

  std::string ToString() const {
    return std::visit([&](const auto& value) { return CaseText(EnumName(which()), value); }, value_);
  }

 private:
  std::variant<A, B, C> value_;
};

}  // namespace library
