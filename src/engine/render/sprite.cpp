#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

SpritePtr Sprite::Of(std::shared_ptr<Texture> texture, Vec2 pivot) {
  const Vec2 size = texture->Size();
  return std::make_shared<Sprite>(Sprite{.size = size, .pivot = pivot, .texture = std::move(texture)});
}

}  // namespace engine
