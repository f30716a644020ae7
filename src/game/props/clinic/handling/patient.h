#pragma once

// What the clinic's chairs and beds do to whoever is on them.

#include "game/world/holders/snapper_holder.h"

namespace game {

class Character;

/// Whoever is on `holder` now. Null if it is empty, or if there is no holder.
Handle<Character> PatientOf(Handle<SnapperHolder> holder);

/// Sets a float of that patient's animator, if there is a patient and a name.
void SetPatientFloat(Handle<SnapperHolder> holder, std::string_view name, float value);

/// Gives a patient another box collider for a while, so that a finger finds it where it lies.
class ColliderSwap {
 public:
  /// The rectangle's x and y are the collider's offset.
  void Apply(const Snapper& patient, Rect box);
  void Restore(const Snapper& patient) const;

 private:
  Vec2 offset_, size_;
};

}  // namespace game
