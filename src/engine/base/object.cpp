/*
 * Gives each new object a slot and a fresh serial number, and sets the slot's entry to 0 when the
 * object retires. An id is alive only while its serial matches the table, so using a slot again
 * does not revive old ids.
 */
#include "engine/base/object.h"

#include <stdexcept>

#include "engine/base/handle.h"
#include "engine/base/traits.h"

namespace engine {
namespace {

/// Outlives every app of the process, so that a handle from an earlier one stays dead.
struct Slots {
  std::vector<uint32_t> serials;
  std::vector<uint32_t> free;
  uint32_t last_serial = 0;
};

Slots& AllSlots() {
  static auto& slots = *new Slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.serials.size()));
    slots.serials.push_back(0);
    // Growing the table may move it, and `IsAlive` reads through this pointer.
    ObjectId::living_serials = slots.serials.data();
  }
  id_ = {slots.free.back(), ++slots.last_serial};
  slots.free.pop_back();
  slots.serials[id_.slot] = id_.serial;
}

Object::~Object() {
  Retire();
}

void Object::Retire() {
  // Retiring twice would list the slot as free twice and give it to two objects.
  if (!IsAlive()) return;
  AllSlots().serials[id_.slot] = 0;
  AllSlots().free.push_back(id_.slot);
}

void detail::ThrowDeadHandle(const std::type_info& pointer_type, bool was_set) {
  throw std::logic_error(fmt::format("Used {} handle ({})", was_set ? "a destroyed object's" : "an empty",
                                     TypeName(pointer_type)));
}

}  // namespace engine
