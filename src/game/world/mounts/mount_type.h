#pragma once

namespace game {

/// Where on a character a thing is worn or held.
enum class MountType {
  Hat,
  Glasses,
  Beard,
  Shoes,
  Necklace,
  RightHand,
  LeftHand,
  BothHands,
  Instrument,
  Body,
  LeftLeg,
  RightLeg,
  Tooth,
  Gloves,
  Mouth,
  Ears
};

}  // namespace game
