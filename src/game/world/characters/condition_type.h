#pragma once

namespace game {

/// What is wrong with a patient. The limbs are the left ones unless they say otherwise.
enum class ConditionType {
  None,
  Flu,
  BrokenArm,
  BrokenLeg,
  BrokenHead,
  TeethAche,
  BrokenArmRight,
  BrokenLegRight
};

}  // namespace game
