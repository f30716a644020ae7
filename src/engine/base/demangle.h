#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as C++ writes it, with its namespaces.
std::string QualifiedTypeName(const std::type_info& type);

}  // namespace engine
