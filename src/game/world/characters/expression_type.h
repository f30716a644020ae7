#pragma once

namespace game {

/// A face with its voice. The mouth's animator has a state of each name.
enum class ExpressionType { Neutral, Smile, Open, Eat, Laugh, Wow, Mad, Drink, Talk, Breath, Shut };

}  // namespace game
