#pragma once

// Searching, folding and printing any sequence. Each walks it once, and no further than it must.

#include <string>
#include <vector>

#include "engine/data/node.h"
#include "library/functional/collected.h"

namespace library {

/// The first present option that `collector` gives. It takes an element, or an element and its index.
auto CollectFirst(const std::ranges::range auto& items, auto collector) {
  const auto collected = Collect(items, std::move(collector));
  const auto first = collected.begin();
  return first == collected.end() ? None : Some(*first);
}

template <std::ranges::range Items>
Option<ElementOf<Items>> FirstOpt(const Items& items, auto predicate) {
  for (const auto& item : items) {
    if (predicate(item)) return Some<ElementOf<Items>>(item);
  }
  return None;
}

auto HeadOption(const std::ranges::range auto& items) {
  return FirstOpt(items, [](const auto&) { return true; });
}

/// Nothing when there is no element, and nothing when there are several.
template <std::ranges::range Items>
Option<ElementOf<Items>> OnlyOneOption(const Items& items) {
  Option<ElementOf<Items>> only;
  for (const auto& item : items) {
    if (only) return None;
    only = Some<ElementOf<Items>>(item);
  }
  return only;
}

Option<int> IndexOf(const std::ranges::range auto& items, auto condition) {
  return CollectFirst(items, [&](const auto& item, int index) { return Opt(condition(item), index); });
}

/// These leave `found` default-made when they find nothing.
template <std::ranges::range Items>
bool TryFindObject(const Items& items, auto condition, ElementOf<Items>& found) {
  return FirstOpt(items, condition).ValueOut(found);
}
bool TryFindObject(const std::ranges::range auto& items, const auto& data, auto condition, auto& found) {
  return TryFindObject(
      items, [&](const auto& item) { return condition(item, data); }, found);
}
template <class To>
bool TryFindObjectWithCast(const std::ranges::range auto& items, auto condition, To& found) {
  const auto cast = [&](const auto& item) { return condition(item) ? TryDownCast<To>(item) : None; };
  return CollectFirst(items, cast).ValueOut(found);
}

bool Any(const std::ranges::range auto& items, const auto& data, auto condition) {
  return std::ranges::any_of(items, [&](const auto& item) { return condition(item, data); });
}

/// The elements that satisfy `predicate`, and then the others.
template <std::ranges::range Items>
auto Partition(const Items& items, auto predicate) {
  std::pair<std::vector<ElementOf<Items>>, std::vector<ElementOf<Items>>> parts;
  for (const auto& item : items) (predicate(item) ? parts.first : parts.second).push_back(item);
  return parts;
}

template <std::ranges::range Items>
std::vector<ElementOf<Items>> ToReadonlyArray(const Items& items) {
  std::vector<ElementOf<Items>> snapshot;
  for (const auto& item : items) snapshot.push_back(item);
  return snapshot;
}

/// The items as text; a null one writes nothing, and a pair is written "key->value".
std::string MkStr(const std::ranges::range auto& items, std::string_view separator,
                  std::string_view start = {}, std::string_view end = {}) {
  std::string text(start);
  std::string_view before;
  for (const auto& item : items) {
    text += std::exchange(before, separator);
    if constexpr (requires { item.first, item.second; }) {
      text += TextOrEmpty(item.first) + "->" + TextOrEmpty(item.second);
    } else {
      text += TextOrEmpty(item);
    }
  }
  return text += end;
}

/// "[a=1, b=2]".
std::string ToStringKV(const std::ranges::range auto& pairs, std::string_view separator = ", ") {
  const auto text = [](const auto& pair) {
    return Some(TextOrEmpty(pair.first) + "=" + TextOrEmpty(pair.second));
  };
  return MkStr(Collect(pairs, text), separator, "[", "]");
}

Node ToJsonArray(const std::ranges::range auto& items, auto to_json) {
  Node array = Node::List();
  for (const auto& item : items) array.Append(to_json(item));
  return array;
}

/// One choice that an authoring tool offers for a field.
template <class T>
struct ValueDropdownItem {
  std::string text;
  T value;
};

template <std::ranges::range Items, class Name = std::identity, class Value = std::identity>
auto ToValueDropdownList(const Items& items, Name name = {}, Value value = {}) {
  std::vector<ValueDropdownItem<ResultOf<Value, ElementOf<Items>>>> choices;
  for (const auto& item : items) choices.push_back({name(item), value(item)});
  return choices;
}

}  // namespace library
