/*
 * Judges a value by the comparison that the next words spell out, and words what was found for the
 * message. Equality goes item by item through lists, allows numbers a tolerance and compares the
 * rest as text, while < and > insist on a number.
 */
#include "tools/playtest/comparison.h"

#include "engine/data/json.h"

namespace playtest {
namespace {

constexpr float kUsualTolerance = 0.001f;

std::optional<double> NumberIn(const Node& node) {
  return node.GetKind() == Node::Kind::Plain ? ParseNumber<double>(node.Scalar()) : std::nullopt;
}

bool Matches(const Node& actual, std::string_view wanted, float tolerance) {
  if (actual.IsNull()) return wanted == "null";
  if (actual.IsList()) {
    // The lengths have to agree as well: a list of 1 and 2 matches "1,2" but not "1,2,3".
    return std::ranges::equal(
        actual.Items(), Split(wanted, ','),
        [&](const Node& item, std::string_view part) { return Matches(item, part, tolerance); });
  }
  const auto number = NumberIn(actual);
  const auto wanted_number = ParseNumber<double>(wanted);
  return number && wanted_number ? std::abs(*number - *wanted_number) <= tolerance : actual.Is(wanted);
}

std::string Printed(const Node& node) {
  return node.IsScalar() ? node.Scalar() : WriteJson(node);
}

}  // namespace

Verdict Compare(std::string_view subject, const Node& actual, Words& words) {
  const std::string found = fmt::format("{} is {}", subject, Printed(actual));
  const std::string sign = words.Next("a comparison");
  if (sign == "=" || sign == "!=") {
    const std::string wanted = words.Next("a value");
    // The tolerance serves "!=" too: 5.0005 lies within the usual 0.001 of 5, so "!= 5" does not
    // hold for it.
    return {Matches(actual, wanted, words.NumberAfter("within", kUsualTolerance)) == (sign == "="), found};
  }
  if (sign != "<" && sign != ">") throw Failure("\"{}\" is none of =, !=, < and >", sign);
  const float limit = words.Number("a number");
  const auto number = NumberIn(actual);
  if (!number) throw Failure("{}, which is not a number", found);
  return {sign == "<" ? *number < limit : *number > limit, found};
}

}  // namespace playtest
