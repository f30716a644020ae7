/*
 * Answers for the date and the time from one replaceable source, the system clock by default, and
 * converts to local time where calendar fields are needed.
 */
#include "engine/platform/calendar.h"

#include <ctime>

#include "engine/base/app_wide.h"

namespace engine::Calendar {
namespace {

struct Source {
  std::function<TimePoint()> now = std::chrono::system_clock::now;
};

std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

TimePoint Now() {
  return AppWide<Source>().now();
}

std::chrono::year_month_day Today() {
  const std::tm local = LocalNow();
  // `tm` counts years from 1900 and months from 0, so 125 and 0 become January 2025.
  return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::chrono::seconds TimeOfDay() {
  const std::tm local = LocalNow();
  return std::chrono::seconds((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

void Replace(std::function<TimePoint()> source) {
  AppWide<Source>().now = std::move(source);
}

}  // namespace engine::Calendar
