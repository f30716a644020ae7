/*
 * Turns compiler-made names into short ones, for types by cutting out namespaces and for
 * enumerators by reading the end of a function signature.
 */
#include "engine/base/traits.h"

#include <cctype>

#include "engine/base/demangle.h"

namespace engine {
namespace {

std::string WithoutNamespaces(std::string name) {
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  // These go first, because the loop below steps back only over letters, digits and underscores
  // and would stop at the bracket. It turns `a::List<b::Item>` into `List<Item>`.
  for (size_t at; (at = name.find(kAnonymous)) != std::string::npos;) name.erase(at, kAnonymous.size());
  for (size_t colons; (colons = name.find("::")) != std::string::npos;) {
    size_t start = colons;
    while (start > 0 && (std::isalnum(name[start - 1]) || name[start - 1] == '_')) --start;
    name.erase(start, colons + 2 - start);
  }
  return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "string";
  return WithoutNamespaces(QualifiedTypeName(type));
}

// A signature ends in "Value = ns::Colour::Red]" for an enumerator and in "Value = (ns::Colour)7]" for any
// other value.
std::span<const Enumerator> detail::ParseEnumerators(std::span<const char* const> signatures,
                                                     std::span<Enumerator> out) {
  size_t count = 0;
  // Matches `FindEnumerators`, whose first signature is for -1. The value rises for unnamed
  // entries too, so that later names keep their numbers.
  int value = -1;
  for (std::string_view signature : signatures) {
    signature.remove_suffix(1);
    const size_t separator = signature.find_last_of(":)");
    if (signature[separator] == ':') out[count++] = {value, signature.substr(separator + 1)};
    ++value;
  }
  return out.first(count);
}

}  // namespace engine
