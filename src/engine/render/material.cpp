/*
 * Loads materials by name, reads and copies references to them for data documents, and turns
 * property names into members. Load keeps one object for each path in an app-wide map, and the
 * codec goes through it for a scalar node, so a change made through one such reference shows in
 * the others. The name lookups serve the header's getters and setters alike.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view property) {
  throw std::invalid_argument(fmt::format("Materials have no {} \"{}\"", kind, property));
}

struct LoadedMaterials {
  std::map<std::string, MaterialPtr> by_path;
};

}  // namespace

DEFINE_TYPE(Material) {
  FIELD(effect);
  FIELD(queue);
  FIELD(color);
  FIELD(alpha);
  FIELD(color_under);
  FIELD(color_over);
  FIELD(texture);
  FIELD(offset);
  FIELD(lower_texture);
  FIELD(lower_in_front);
}

MaterialPtr Material::Load(std::string_view name) {
  const std::string path = fmt::format("materials/{}", name);
  const Node* document = Resources::FindDocument(path);
  if (!document) return nullptr;
  // The document is checked first, so an unknown name leaves no entry in the map. This is a
  // reference into the map, so the assignment below fills the entry itself.
  MaterialPtr& material = AppWide<LoadedMaterials>().by_path[path];
  if (!material) material = std::make_shared<Material>(document->As<Material>());
  return material;
}

void Codec<MaterialPtr>::Read(MaterialPtr& material, const Node& node, const ReadContext&) {
  if (node.IsScalar()) {
    material = Material::Load(node.Scalar());
    if (!material) node.Fail("unknown Material '" + node.Scalar() + "'");
  } else {
    // Fields given on the spot make a material outside the map, which Load never finds.
    material = node.IsNull() ? nullptr : std::make_shared<Material>(node.As<Material>());
  }
}

void Codec<MaterialPtr>::Copy(MaterialPtr& to, const MaterialPtr& from, const CloneMap&) {
  // The copy takes is_private along, so a clone of the clone gets its own material too.
  to = from && from->is_private ? std::make_shared<Material>(*from) : from;
}

float Material::*Material::FloatNamed(std::string_view property) {
  if (property == "_Alpha") return &Material::alpha;
  if (property == "_LowerInFront") return &Material::lower_in_front;
  ThrowUnknown("number", property);
}

Color Material::*Material::ColorNamed(std::string_view property) {
  if (property == "_Color") return &Material::color;
  if (property == "_ColorUnder") return &Material::color_under;
  ThrowUnknown("colour", property);
}

SpritePtr Material::*Material::TextureNamed(std::string_view property) {
  if (property == "_MainTex") return &Material::texture;
  if (property == "_MainTex1") return &Material::lower_texture;
  ThrowUnknown("texture", property);
}

}  // namespace engine
