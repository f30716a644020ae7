/*
 * Turns lists, sets, enumerators and dates into preference text and back. Lists and sets share one
 * form, since the set serializer delegates to the array one, and the cutting is done by `SplitAt`.
 * Text that cannot be decoded as an enumerator or a date gives None. The `Write` methods do not
 * check their input, so `CanWrite` has to be asked beforehand.
 */
#include "library/util/serializers.h"

#include <algorithm>

#include "engine/base/parse.h"

namespace library {
namespace {

using namespace std::chrono_literals;

constexpr Instant kFirstInstant = std::chrono::sys_days(1y / 1 / 1);
// The first instant that is out of range, not the last valid one.
constexpr Instant kEndOfDates = std::chrono::sys_days(10000y / 1 / 1);

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  // For text of nothing but spaces the search gives `npos`, which `min` cuts down to the length.
  // On the next line `npos` + 1 wraps to 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

std::vector<std::string> detail::SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Text with n separators gives n + 1 pieces, empty ones included: "a,,b" cut at "," gives "a",
  // "" and "b", and empty text gives one empty piece. The separator must not be empty, or the loop
  // would never advance.
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;
       text.remove_prefix(end + separator.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

Option<int> detail::ParseEnumText(std::string_view text, std::span<const Enumerator> enumerators) {
  // A number is taken as it is, without a look at the enumerators.
  if (const auto number = ParseNumber<int>(Trimmed(text))) return number;
  int flags = 0;
  for (const std::string_view name : Split(text, ',')) {
    const auto found = std::ranges::find(enumerators, Trimmed(name), &Enumerator::name);
    if (found == enumerators.end()) return None;
    // Values are combined as bits, so two names with the values 1 and 4 give 5, while a single
    // unknown name spoils the whole text.
    flags |= found->value;
  }
  return Some(flags);
}

Option<std::vector<std::string>> StringArraySerializer::Read(const std::string& stored) const {
  std::vector<std::string> items = detail::SplitAt(stored, SEPARATOR);
  // An empty list is stored as empty text, which is cut into one empty piece; without this line it
  // would come back as a list of one item.
  std::erase(items, "");
  return Some(std::move(items));
}

std::string StringArraySerializer::Write(const std::vector<std::string>& items) const {
  return fmt::to_string(fmt::join(items, SEPARATOR));
}

bool StringArraySerializer::CanWrite(const std::vector<std::string>& items) const {
  // An item that contains the separator would be read back as two or more pieces.
  return std::ranges::all_of(
      items, [](const std::string& item) { return item.find(SEPARATOR) == std::string::npos; });
}

Option<std::set<std::string>> StringSetSerializer::Read(const std::string& stored) const {
  return StringArraySerializer().Read(stored).Map(
      [](const auto& items) { return std::set(items.begin(), items.end()); });
}

std::string StringSetSerializer::Write(const std::set<std::string>& items) const {
  return StringArraySerializer().Write({items.begin(), items.end()});
}

bool StringSetSerializer::CanWrite(const std::set<std::string>& items) const {
  return StringArraySerializer().CanWrite({items.begin(), items.end()});
}

Option<Instant> DateTimeSerializer::Read(const std::string& stored) const {
  const auto ticks = ParseNumber<int64_t>(Trimmed(stored));
  // 0 is the start of year 1 and is accepted; the count that reaches year 10000 is the first one
  // refused.
  if (!ticks || *ticks < 0 || TimeSpan(*ticks) >= kEndOfDates - kFirstInstant) return None;
  return Some(kFirstInstant + TimeSpan(*ticks));
}

std::string DateTimeSerializer::Write(const Instant& value) const {
  // `Instant` counts from 1970, so the subtraction moves zero to the start of year 1, as `Read`
  // expects.
  return std::to_string((value - kFirstInstant).count());
}

}  // namespace library
