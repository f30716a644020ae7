#pragma once

#include "engine/math/rect.h"
#include "library/functional/lists.h"
#include "library/util/duration.h"
#include "library/util/general/encodings.h"

namespace library {
namespace Extensions {

/// The first `max_length` characters. A negative length is out of range, unless the text is empty.
inline std::string Truncate(std::string_view value, int max_length) {
  return std::string(value.empty() ? value : value.substr(0, Utf8::OffsetOf(value, max_length)));
}

inline TimeSpan ToTimeSpanSeconds(float seconds) {
  return Duration(seconds).ToTimeSpan();
}

/// Throws `std::out_of_range` for an empty list.
template <IndexedList List>
std::ranges::range_value_t<List> RandomItem(const List& list) {
  return Random::Pick(list);
}

template <IndexedList List>
Option<std::ranges::range_value_t<List>> RandomItemSafe(const List& list) {
  return std::empty(list) ? None : Some(RandomItem(list));
}

/// Each item's chance is its share of the total weight. Throws `std::out_of_range` for an empty list.
template <IndexedList List>
std::ranges::range_value_t<List> RandomWeighted(const List& list, auto get_weight) {
  const float drawn = Random::Range(0.f, Sum(list, get_weight));
  float running_sum = 0;
  for (const auto& item : list) {
    running_sum += get_weight(item);
    if (drawn <= running_sum) return item;
  }
  return RandomItem(list);
}

}  // namespace Extensions

namespace RectUtils {

inline Rect FromCenter(Vec2 center, Vec2 size) {
  const Vec2 corner = center - size * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace RectUtils
}  // namespace library
