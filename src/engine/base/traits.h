#pragma once

// What generic code needs to know about any value: equality, a hash, a text, and the names of types and
// enumerators.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace engine {

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

/// Enumerators are found by trying the values from -1 up to this limit. Specialise it for an enumeration with
/// higher ones. Only scoped enumerations (`enum class`) have names.
template <class E>
inline constexpr int kEnumLimit = 64;

struct Enumerator {
  int value;
  std::string_view name;
};

namespace detail {

template <auto Value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

/// Fills `out` with the values whose signature names an enumerator, and gives that part of it.
std::span<const Enumerator> ParseEnumerators(std::span<const char* const> signatures,
                                             std::span<Enumerator> out);

template <class E, int... Index>
std::span<const Enumerator> FindEnumerators(std::integer_sequence<int, Index...>) {
  static constexpr const char* kSignatures[] = {Signature<static_cast<E>(Index - 1)>()...};
  static Enumerator found[sizeof...(Index)];
  return ParseEnumerators(kSignatures, found);
}

template <class T>
concept TupleLike = requires {
  std::tuple_size<T>::value;
};

template <class T>
concept Sequence = !std::convertible_to<T, std::string_view> && requires(const T& range) {
  range.begin();
  range.end();
};

}  // namespace detail

/// The enumerators of `E` in rising order.
template <class E>
std::span<const Enumerator> Enumerators() {
  static const auto all = detail::FindEnumerators<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>());
  return all;
}

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
  for (const Enumerator& entry : Enumerators<E>()) {
    if (entry.value == static_cast<int>(value)) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& entry : Enumerators<E>()) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

/// Equality in which NaN equals NaN and pointers compare by identity. Values that cannot be compared always
/// differ.
template <class T>
bool AreEqual(const T& a, const T& b) {
  if constexpr (std::floating_point<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (detail::TupleLike<T>) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return (AreEqual(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<T>>());
  } else if constexpr (requires { a.data() + a.size(); } && detail::Sequence<T>) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return AreEqual(x, y); });
  } else if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;
  }
}

constexpr size_t CombineHashes(size_t seed, size_t hash) {
  return seed * 397 ^ hash;
}

/// A hash that agrees with `AreEqual`: the value's own `GetHashCode()` if it has one.
template <class T>
size_t HashOf(const T& value) {
  if constexpr (requires { value.GetHashCode(); }) {
    return static_cast<size_t>(value.GetHashCode());
  } else if constexpr (std::floating_point<T>) {
    return std::isnan(value) ? 0 : std::hash<T>()(value);
  } else if constexpr (requires { std::hash<T>()(value); }) {
    return std::hash<T>()(value);
  } else if constexpr (detail::TupleLike<T>) {
    size_t hash = 0;
    std::apply([&](const auto&... item) { ((hash = CombineHashes(hash, HashOf(item))), ...); }, value);
    return hash;
  } else {
    return 0;
  }
}

/// A value as text for people: its own `ToString()` if it has one, and its type's name if nothing better
/// exists.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view>) {
    return fmt::format("{}", value);
  } else if constexpr (requires { value ? &*value : nullptr; }) {
    return value ? TextOf(*value) : "null";
  } else if constexpr (detail::TupleLike<T>) {
    std::string text;
    std::apply([&](const auto&... item) { ((text += (text.empty() ? "(" : ", ") + TextOf(item)), ...); },
               value);
    return text + ")";
  } else {
    return TypeName<T>();
  }
}

/// `HashOf` and `AreEqual` for the standard containers.
struct Hasher {
  template <class T>
  size_t operator()(const T& value) const {
    return HashOf(value);
  }
};

struct Equality {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return AreEqual(a, b);
  }
};

}  // namespace engine
