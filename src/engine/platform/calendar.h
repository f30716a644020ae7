#pragma once

#include <chrono>
#include <functional>

/// The date and the time of day, as opposed to the clocks that count from start-up.
namespace engine::Calendar {

/// UTC.
using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// The date in the device's time zone.
std::chrono::year_month_day Today();
/// Since midnight, in the device's time zone.
std::chrono::seconds TimeOfDay();

/// Reads the time from `source` in place of the system.
void Replace(std::function<TimePoint()> source);

}  // namespace engine::Calendar
