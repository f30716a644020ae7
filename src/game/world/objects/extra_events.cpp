/*
 * Keeps one table of registered handlers, dropping dead entries whenever it is read.
 */
#include "game/world/objects/extra_events.h"

namespace game {

void ExtraEvents::Add(ActionAndDistance entry) {
  // Since `Contains` purges first, a key whose old handler has died can register anew.
  if (!Contains(entry.key)) entries_.push_back(std::move(entry));
}

void ExtraEvents::Remove(Handle<SceneObject> key) {
  std::erase_if(entries_, [&](const ActionAndDistance& entry) { return entry.key == key; });
}

bool ExtraEvents::Contains(Handle<SceneObject> key) const {
  return std::ranges::any_of(Entries(), [&](const ActionAndDistance& entry) { return entry.key == key; });
}

const std::vector<ActionAndDistance>& ExtraEvents::Entries() const {
  std::erase_if(entries_, [](const ActionAndDistance& entry) { return !entry.IsAlive(); });
  // This is the live vector, so adding or removing invalidates a loop over it.
  return entries_;
}

}  // namespace game
