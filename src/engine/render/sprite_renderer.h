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

  Color color;
  Mode mode = Mode::Simple;

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr shown);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 extent);
  void SetFlipX(bool flip);
  void SetFlipY(bool flip);

  std::optional<Rect> LocalBounds() const override;
  bool KeepsBounds() const override { return true; }
  void Draw(DrawList& list) override;
  void AppendSprites(std::vector<const Sprite*>& sprites) const override {
    if (sprite) sprites.push_back(sprite.get());
  }

 private:
  // What the bounds are made of, set through the above so that the cameras hear of it. They keep the names
  // that data gives them.
  SpritePtr sprite;
  bool flip_x = false, flip_y = false;  ///< Mirror about the pivot.
  Vec2 size;                            ///< In local units. Where it is zero, the sprite's own size holds.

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
