#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Shows one sprite, with its pivot on the object's position.
class SpriteRenderer : public Renderer {
 public:
  DECLARE_TYPE(SpriteRenderer, Renderer);

  enum class Mode {
    Simple,  ///< Stretches evenly.
    Sliced,  ///< Keeps the sprite's borders and stretches what lies between them.
    Tiled,   ///< Keeps the borders and repeats what lies between them; the material's offset scrolls it.
  };

  SpritePtr sprite;
  Color color;
  bool flip_x = false, flip_y = false;  ///< Mirror about the pivot.
  Mode mode = Mode::Simple;
  Vec2 size;  ///< In local units. Where it is zero, the sprite's own size holds.

  std::optional<Rect> LocalBounds() const override;
  void Draw(DrawList& list) override;

 private:
  /// The local bounds and what they were worked out from. The sprite is held, so that a new one cannot take
  /// its address and pass for it.
  struct KnownBounds {
    SpritePtr sprite;
    Vec2 size;
    bool flip_x, flip_y;
    Rect bounds;
  };

  Rect Area() const;
  Vec2 Mirror() const { return {flip_x ? -1 : 1, flip_y ? -1 : 1}; }
  void DrawArea(DrawList& list, Color tint) const;

  /// Every camera asks for the bounds of every renderer in every frame, and reading the sprite for them
  /// would be a wait on memory each time.
  mutable std::optional<KnownBounds> known_bounds_;
};

}  // namespace engine
