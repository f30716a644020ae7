#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/math/rect.h"

namespace engine {

class Texture;

/// The margins of a nine-slice that do not stretch.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

/// A convex polygon around every pixel of a sprite that shows, and as far beyond as filtering reaches, as
/// fractions of the sprite from its lower left corner. Drawing only within it gives the same picture as
/// drawing all of the sprite, over fewer pixels. Without corners, it is the whole sprite.
struct Outline {
  static constexpr int kMostCorners = 8;
  std::array<Vec2, kMostCorners> corners{};
  int32_t count = 0;

  std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }
};

/// Upright rectangles of a sprite, as fractions from its lower left corner, within which it paints nothing at
/// any size, such as the window in a frame: drawn whole and upright, it is drawn around them.
struct Holes {
  static constexpr int kMost = 3;
  std::array<Rect, kMost> rects{};
  int32_t count = 0;

  std::span<const Rect> Rects() const { return {rects.data(), static_cast<size_t>(count)}; }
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
  Outline outline;
  Holes holes;
  /// Where every pixel drawn of it is wholly opaque, in the same fractions; empty where it is nowhere.
  Rect opaque;

  /// The sprite of that name in the atlas or, for "targets/...", a texture for cameras to draw into. Null if
  /// there is none.
  static std::shared_ptr<const Sprite> Load(std::string_view name);
  /// Readies a picture outside the atlas for a `Load` to come, so that the frame that first draws it need not
  /// wait for its file to be decoded. The atlas's sprites need nothing.
  static void Ready(std::string_view name);
  /// For the frame that is about to draw a picture outside the atlas for the first time: has its pixels made
  /// beside the frame, which then only uploads them. The atlas's sprites need nothing.
  static void UnpackAhead(const Sprite& sprite);
  /// A sprite that shows a whole texture, one pixel to an art unit.
  static std::shared_ptr<const Sprite> Of(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));

  const std::string& Name() const { return name; }

  /// Where it lies around its object's position, in local units, when it is stretched to `extent`. Where that
  /// is zero, its own size holds.
  Rect Bounds(Vec2 extent = {}) const {
    const Vec2 shown = glm::mix(extent, size / art_per_unit, glm::equal(extent, Vec2()));
    return Rect::FromCorners(-pivot * shown, (1.f - pivot) * shown);
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
