#pragma once

namespace game {

/// The bands of depth in which things are ordered.
enum class ZLayer { Idle, Selected, ForeGround, Elevator };

/// The z at the far end of a layer's band.
constexpr float BaseDepth(ZLayer layer) {
  return layer == ZLayer::Elevator ? 45 : -5 * static_cast<int>(layer);
}

}  // namespace game
