#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"

namespace engine {

class Texture;

/// The margins of a nine-slice that do not stretch.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

/// A picture with a size and a pivot: a region of the atlas, or of a texture of its own.
struct Sprite {
  std::string name;
  Vec2 size;                         ///< In art units, which are also GUI units.
  Vec2 pivot{0.5f};                  ///< (0, 0) is the lower left corner and (1, 1) the upper right.
  Border border;                     ///< In art units.
  float art_per_unit = 100;          ///< Art units to one local unit in the world.
  Rect region{0, 0, 1, 1};           ///< The part of the texture, as fractions from its upper left corner.
  std::shared_ptr<Texture> texture;  ///< None for a sprite of the atlas.
  int atlas_index = -1;

  /// A sprite that shows a whole texture, one pixel to an art unit.
  static std::shared_ptr<const Sprite> Of(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));

  /// Where it lies around its object's position, in local units.
  Rect Bounds() const { return Bounds(size / art_per_unit); }
  /// The same when it is stretched to `extent`.
  Rect Bounds(Vec2 extent) const { return Rect::FromCorners(-pivot * extent, (1.f - pivot) * extent); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
