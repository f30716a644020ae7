#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/codec.h"
#include "library/library.h"

namespace library {

/// An exact length of time, in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A length of time in seconds, as delays and authored data state it. It may be negative.
class Duration {
 public:
  constexpr Duration() = default;
  constexpr explicit Duration(float seconds) : seconds_(seconds) {}
  template <class Count, class Period>
  constexpr Duration(std::chrono::duration<Count, Period> span)
      : seconds_(static_cast<float>(std::chrono::duration<double>(span).count())) {}

  constexpr float totalSeconds() const { return seconds_; }
  /// Rounded to the millisecond. Throws for NaN, and for a length that a `TimeSpan` cannot hold.
  TimeSpan ToTimeSpan() const;

  constexpr Duration operator+(Duration other) const { return Duration(seconds_ + other.seconds_); }
  constexpr auto operator<=>(const Duration& other) const { return seconds_ <=> other.seconds_; }
  bool operator==(const Duration& other) const;

  int GetHashCode() const;
  /// "12.5s", "1m 30s", "1h 30m" or "1d 1h".
  std::string ToString() const;
  Duration DeepCopy() const { return *this; }
  std::vector<std::string> GetDiff(Duration other) const;

 private:
  float seconds_ = 0;
};

namespace EpochTime {

/// Whole seconds since the start of 1970, UTC.
int32_t GetTime();

}  // namespace EpochTime
}  // namespace library

namespace engine {
/// Data gives the seconds alone, or as `{_seconds: 1.5}`.
ENGINE_DECLARE_CODEC(library::Duration);
}  // namespace engine
