/*
 * Names an object by its dynamic type, and describes no members.
 */
#include "services/runtime_object.h"

#include "engine/base/traits.h"

namespace services {

void RuntimeObject::Describe(TypeBuilder<Self>&) {}

std::string RuntimeObject::ToString() const {
  return TypeName(typeid(*this));
}

}  // namespace services
