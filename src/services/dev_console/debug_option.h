#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "engine/base/traits.h"
#include "services/services.h"

namespace services {

/// An entry of the debug panel: a button if it has `press`, otherwise a value.
struct DebugOption {
  std::string name, category;
  std::function<void()> press;
  std::function<std::string()> read;
  /// Takes the value one step down (-1) or up (1). Empty for a value that can only be read.
  std::function<void(int direction)> step;
};

/// How a number may be changed.
struct OptionAttributes {
  double min = std::numeric_limits<int>::min();
  double max = std::numeric_limits<int>::max();
  double increment = 1;
};

/// The value one step on: a truth value flips, an enumerator goes round, a number stays in its range.
template <class T>
T Stepped(T value, int direction, const OptionAttributes& attributes) {
  if constexpr (std::same_as<T, bool>) {
    return !value;
  } else if constexpr (std::is_enum_v<T>) {
    const auto all = Enumerators<T>();
    const size_t index = std::ranges::find(all, static_cast<int>(value), &Enumerator::value) - all.begin();
    return static_cast<T>(all[(index + all.size() + direction) % all.size()].value);
  } else {
    const double lowest = std::max<double>(attributes.min, std::numeric_limits<T>::lowest());
    return static_cast<T>(std::clamp(value + direction * attributes.increment, lowest, attributes.max));
  }
}

}  // namespace services
