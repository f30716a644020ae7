/*
 * Reads a window size from text, refusing whatever is not two sides from 1 to 8192.
 */
#include "app/device.h"

#include "engine/base/parse.h"

namespace app {

std::optional<engine::Vec2i> ParseScreenSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const auto sides = engine::Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0, which the check below refuses.
  const engine::Vec2i size(engine::ParseNumber<int>(sides[0]).value_or(0),
                           engine::ParseNumber<int>(sides[1]).value_or(0));
  const bool fits = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
  return fits ? std::optional(size) : std::nullopt;
}

}  // namespace app
