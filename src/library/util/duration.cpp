/*
 * Converts a float count of seconds to a tick-based span, to short text, and to and from authored
 * data. It also reads the calendar as whole seconds since the epoch.
 */
#include "library/util/duration.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/calendar.h"
#include "library/functional/record_hash.h"

namespace library {
namespace {

constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;
constexpr float kDay = 24 * kHour;

/// At most one decimal, and none when it is zero.
std::string Figure(float value) {
  // 12.34 goes through 123.4 and 123 to 12.3. A negative zero equals 0, so it is replaced and
  // prints without a sign.
  const double rounded = std::round(static_cast<double>(value * 10)) / 10;
  return fmt::format("{}", rounded == 0 ? 0 : rounded);
}

std::string TwoFigures(float seconds, float large, char large_name, float small, char small_name) {
  // For 5400 seconds in hours and minutes the rest is 1800, which gives "1h 30m". Taking the rest
  // off first keeps the large figure from rounding up to 2.
  const float rest = std::fmod(seconds, large);
  return fmt::format("{}{} {}{}", Figure(std::round((seconds - rest) / large)), large_name,
                     Figure(rest / small), small_name);
}

}  // namespace

TimeSpan Duration::ToTimeSpan() const {
  using std::chrono::milliseconds;
  constexpr auto kLongest = std::chrono::duration_cast<milliseconds>(TimeSpan::max()).count();
  // NaN needs its own test, since each comparison with it is false and it would pass the range
  // check below. That check must precede the cast, which is undefined for a value out of range.
  if (std::isnan(seconds_)) throw std::invalid_argument("A time span cannot be NaN");
  const double count = std::round(static_cast<double>(seconds_) * 1000);
  if (std::abs(count) > kLongest) throw std::overflow_error("The duration is too long for a time span");
  return milliseconds(static_cast<int64_t>(count));
}

bool Duration::operator==(const Duration& other) const {
  return AreEqual(seconds_, other.seconds_);
}

int Duration::GetHashCode() const {
  return RecordHash(seconds_);
}

std::string Duration::ToString() const {
  // Negative lengths end here whatever their size: -90 gives "-90s".
  if (seconds_ < kMinute) return Figure(seconds_) + "s";
  if (seconds_ < kHour) return TwoFigures(seconds_, kMinute, 'm', 1, 's');
  if (seconds_ < kDay) return TwoFigures(seconds_, kHour, 'h', kMinute, 'm');
  return TwoFigures(seconds_, kDay, 'd', kHour, 'h');
}

std::vector<std::string> Duration::GetDiff(Duration other) const {
  if (seconds_ == other.seconds_) return {};
  return {"_seconds: diff"};
}

int32_t EpochTime::GetTime() {
  const auto since_epoch =
      std::chrono::duration_cast<std::chrono::seconds>(Calendar::Now().time_since_epoch());
  return static_cast<int32_t>(since_epoch.count());
}

}  // namespace library

namespace engine {

void Codec<library::Duration>::Read(library::Duration& value, const Node& node, const ReadContext&) {
  // Accepts both authored forms, while Write gives only the map, so a bare 1.5 is saved back as
  // `{_seconds: 1.5}`.
  value = library::Duration((node.IsMap() ? node.At("_seconds") : node).As<float>());
}

Node Codec<library::Duration>::Write(const library::Duration& value) {
  Node node = Node::Map();
  node.Set("_seconds", WriteValue(value.totalSeconds()));
  return node;
}

}  // namespace engine
