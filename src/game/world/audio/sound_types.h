#pragma once

namespace game {

/// What a thing sounds like as it is picked up.
enum class PickSoundType {
  Null,
  Pick,
  Glass,
  Clothes,
  Metal,
  Wood,
  Clay,
  Plastic,
  Hand,
  Metal2,
  Shampoo,
  Spray,
  Shake,
  Shock,
  HanteliaiDu,  ///< Dumbbells.
  Hantelis,     ///< Dumbbell.
  Ramentai,     ///< Crutches.
  Itvarai,      ///< Splint.
  Paper,
  Blanknotas,  ///< Notepad.
  Viduriai,    ///< Guts.
  Sirdis,      ///< Heart.
  Kepenys,     ///< Liver.
  Plauciai,    ///< Lungs.
  Skrandis,    ///< Stomach.
  Bones,
  Kibiras,    ///< Bucket.
  Vata,       ///< Cotton.
  PaperNew,   ///< Banknote.
  Vezimelis,  ///< Trolley.
  Lateksas,   ///< Latex.
  Miau,       ///< Meow.
};

/// What a thing sounds like as it lands.
enum class DropSoundType {
  Null,
  Drop,
  Glass,
  Clothes,
  Metal,
  Wood,
  Clay,
  Plastic,
  Metal2,
  Shoes,
  Virdulys,  ///< Kettle.
  Ball,
  Hantelis,  ///< Dumbbell.
  Ramentai,  ///< Crutches.
  Paper,
  Bones,
  Kibiras,    ///< Bucket.
  Vata,       ///< Cotton.
  PaperNew,   ///< Banknote.
  Vezimelis,  ///< Trolley.
  Lateksas,   ///< Latex.
};

/// The sounds of things that happen.
enum class CustomSoundType {
  Null,
  CurtainsOpen,
  CurtainsClose,
  DoorsOpen,
  DoorsClose,
  SnapSound,
  WaterPliupt,  ///< Water drop.
  Bling,
  Trash,
  ATM,
  CashOpen,
  CashClose,
  Water,
  Shampoo,
  Coffee,
  Vending,
  CashBeep,
  LightOn,
  LightOff,
  Svarstykles,  ///< Scales.
  RobotClick,
  RobotExtend,
  RobotContract,
  JoystickDown,
  JoystickUp,
  RadioClick,
  PaperSnap,
  TermometrasOn,   ///< Thermometer on.
  TermometrasJam,  ///< Thermometer fill.
  CarHit,
  Perdzia1,  ///< Toot.
  Perdzia2,
  Perdzia3,
  Bubbles,
  Nosis1,  ///< Nose.
  Nosis2,
  Nosis3,
  GiftOpen,
};

}  // namespace game
