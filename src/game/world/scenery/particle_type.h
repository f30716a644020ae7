#pragma once

namespace game {

/// The world's one-shot effects.
enum class ParticleType { ClothesWear, MagicDust, MagicDustRed, WaterEffect, GiftOpen };

}  // namespace game
