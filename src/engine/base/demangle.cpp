/*
 * Demangles type names through the C++ ABI library, frees its buffer, and falls back on the raw
 * name.
 */
#include "engine/base/demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
