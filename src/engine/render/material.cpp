#include "engine/render/material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view property) {
  throw std::invalid_argument(fmt::format("Materials have no {} \"{}\"", kind, property));
}

}  // namespace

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
