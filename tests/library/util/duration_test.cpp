/*
 * Checks how a Duration prints and how it turns into whole milliseconds.
 */
#include "library/util/duration.h"

#include <gmock/gmock.h>

namespace library {
namespace {

using namespace std::chrono_literals;

TEST(Duration, PrintsInItsTwoLargestUnits) {
  // The unit is chosen before rounding, so 59.96 prints as "60s", not "1m 0s". Negative values
  // stay in seconds.
  const std::pair<float, const char*> cases[] = {
      {0.25f, "0.3s"}, {59.96f, "60s"},    {-90, "-90s"},    {60, "1m 0s"},    {90, "1m 30s"},
      {3600, "1h 0m"}, {5430, "1h 30.5m"}, {86400, "1d 0h"}, {90000, "1d 1h"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Duration(seconds).ToString(), text);
}

TEST(Duration, ConvertsToWholeMilliseconds) {
  // Halves round away from zero: 62.5 ms becomes 63 and -62.5 becomes -63.
  EXPECT_EQ(Duration(0.0625f).ToTimeSpan(), 63ms);
  EXPECT_EQ(Duration(-0.0625f).ToTimeSpan(), -63ms);
  EXPECT_EQ(Duration(1500ms), Duration(1.5f));
  EXPECT_THROW(Duration(NAN).ToTimeSpan(), std::invalid_argument);
  EXPECT_THROW(Duration(1e13f).ToTimeSpan(), std::overflow_error);
}

}  // namespace
}  // namespace library
