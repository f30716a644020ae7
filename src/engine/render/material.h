#pragma once

#include <string_view>

#include "engine/data/describe.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a renderer's shape is painted. Renderers share a material until one asks for a copy of its own.
/// A property that is set or read by a name that no material has throws.
class Material {
 public:
  DECLARE_TYPE(Material);

  /// What "_Alpha" means.
  enum class Effect {
    Fade,      ///< The opacity.
    Level,     ///< How much of the shape's height is filled from below, as a glass is.
    Progress,  ///< How much of the shape's width is filled from the left.
  };
  static constexpr int kDefaultQueue = 3000;

  Effect effect = Effect::Fade;
  int queue = kDefaultQueue;          ///< A lower queue is drawn behind a higher one, whatever the depths.
  Color color;                        ///< "_Color".
  float alpha = 1;                    ///< "_Alpha".
  Color color_under;                  ///< "_ColorUnder": tints the filled part of a level or a progress.
  Color color_over = Color::Clear();  ///< Tints the rest.
  SpritePtr texture;                  ///< "_MainTex". On a skin, the upper garment.
  Vec2 offset;                        ///< Scrolls the picture, in whole pictures.
  SpritePtr lower_texture;            ///< "_MainTex1": a skin's lower garment.
  float lower_in_front = 0;           ///< "_LowerInFront": 1 draws the lower garment over the upper one.
  bool is_private = false;            ///< One renderer's own; a clone of that renderer gets a copy.

  /// The one material of that name in content/materials, or null.
  static std::shared_ptr<Material> Load(std::string_view name);

  float GetFloat(std::string_view property) const { return this->*FloatNamed(property); }
  void SetFloat(std::string_view property, float value) { this->*FloatNamed(property) = value; }
  Color GetColor(std::string_view property) const { return this->*ColorNamed(property); }
  void SetColor(std::string_view property, Color value) { this->*ColorNamed(property) = value; }
  SpritePtr GetTexture(std::string_view property) const { return this->*TextureNamed(property); }

  /// What the whole shape is multiplied by.
  Color Tint() const { return effect == Effect::Fade ? color.WithAlpha(color.a * Clamp01(alpha)) : color; }

 private:
  static float Material::*FloatNamed(std::string_view property);
  static Color Material::*ColorNamed(std::string_view property);
  static SpritePtr Material::*TextureNamed(std::string_view property);
};

using MaterialPtr = std::shared_ptr<Material>;

/// A material's name, or its fields on the spot. The clones of an object share it either way.
template <>
struct Codec<MaterialPtr> {
  static void Read(MaterialPtr& material, const Node& node, const ReadContext& context);
  static void Copy(MaterialPtr& to, const MaterialPtr& from, const CloneMap&);
};

}  // namespace engine
