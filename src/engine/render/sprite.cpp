/*
 * Finds sprites by name and makes sprites around textures. Names that start with "targets/" share
 * one texture each through an app-wide table, filled on first use from a document that gives the
 * size. Other names are looked up in the atlas first and go to the kept pictures only if it has
 * none.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/base/app_wide.h"
#include "engine/data/codec.h"
#include "engine/data/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/kept_pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct LoadedTargets {
  std::map<std::string, SpritePtr> by_name;
};

SpritePtr LoadTarget(const std::string& name) {
  const Node* document = Resources::FindDocument(name);
  if (!document) return nullptr;
  SpritePtr& target = AppWide<LoadedTargets>().by_name[name];
  if (!target) {
    document->AllowKeys({"size"});
    const Vec2 size = document->At("size").As<Vec2>();
    // Put as a negation so that a size that is not a number fails as well: comparing it with 1 is
    // false either way.
    if (!(size.x >= 1 && size.y >= 1)) document->Fail("a target needs at least one pixel");
    target = std::make_shared<Sprite>(
        Sprite{.name = name, .size = size, .texture = std::make_shared<Texture>(size)});
  }
  return target;
}

}  // namespace

SpritePtr Sprite::Load(std::string_view name) {
  if (name.starts_with("targets/")) return LoadTarget(std::string(name));
  const SpritePtr in_atlas = AppWide<Atlas>().Find(name);
  return in_atlas ? in_atlas : AppWide<KeptPictures>().Load(std::string(name));
}

void Sprite::Ready(std::string_view name) {
  if (!name.starts_with("targets/") && !AppWide<Atlas>().Find(name))
    AppWide<KeptPictures>().Ready(std::string(name));
}

void Sprite::UnpackAhead(const Sprite& sprite) {
  if (sprite.texture) AppWide<KeptPictures>().UnpackAhead(sprite);
}

SpritePtr Sprite::Of(std::shared_ptr<Texture> texture, Vec2 pivot) {
  // Read before the pointer is moved into the sprite below.
  const Vec2 size = texture->Size();
  return std::make_shared<Sprite>(Sprite{.size = size, .pivot = pivot, .texture = std::move(texture)});
}

}  // namespace engine
