#pragma once

#include <compare>
#include <string>

#include "engine/data/codec.h"
#include "engine/math/random.h"
#include "library/functional/record_hash.h"

namespace library {

/// A fraction, where 1 means 100 %. Nothing keeps it within that range.
class Percentage {
 public:
  constexpr Percentage() = default;
  constexpr explicit Percentage(float value) : value_(value) {}

  constexpr float value() const { return value_; }
  constexpr float value100() const { return value_ * 100; }
  constexpr void SetValue100(float percent) { value_ = percent / 100; }

  /// Draws once, and is true this often.
  bool checkRandomChance() const { return Random::Value() < value_; }

  constexpr Percentage operator+(Percentage other) const { return Percentage(value_ + other.value_); }
  constexpr Percentage operator-(Percentage other) const { return Percentage(value_ - other.value_); }
  constexpr auto operator<=>(const Percentage& other) const { return value_ <=> other.value_; }
  bool operator==(const Percentage& other) const { return AreEqual(value_, other.value_); }

  int GetHashCode() const { return RecordHash(value_); }
  std::string ToString() const { return fmt::format("{}%", value100()); }

 private:
  float value_ = 0;
};

}  // namespace library

namespace engine {
/// Data gives the fraction alone, or as `{_value: 0.5}`.
ENGINE_DECLARE_CODEC(library::Percentage);
}  // namespace engine
