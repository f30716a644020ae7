#pragma once

#include "game/world/main_component.h"

namespace engine {
struct Sprite;
}

namespace game {

class Character;

/// What a garment covers.
enum class BodyPart { Upper, Lower, Full };

/// A local pose.
struct TransformStruct {
  DECLARE_TYPE(TransformStruct);

  Vec3 m_Position, m_Rotation, m_Scale{1};
};

/// How one garment looks on a character. Any of the pictures may be missing.
struct ClothesParameter {
  DECLARE_TYPE(ClothesParameter);
  using Picture = std::shared_ptr<const Sprite>;

  std::string m_Name;  ///< That of the garment's object.
  BodyPart m_BodyPart = BodyPart::Upper;
  int m_TexturePriority = 0;  ///< The lower garment lies over the upper one if its priority is higher.

  // Sleeves, or the legs of a lower garment: 1 is nearer the body
  Picture m_Sprite1, m_Sprite2;
  TransformStruct m_Right1, m_Right2, m_Left1, m_Left2;
  // The legs of a full garment
  Picture m_FullSprite1, m_FullSprite2;
  TransformStruct m_FullRight1, m_FullRight2, m_FullLeft1, m_FullLeft2;
  bool m_MirrorSprites = false;  ///< For the left leg.

  Picture m_BodySprite, m_BodySprite2;  ///< Stiff pieces of the upper and of the lower half.
  TransformStruct m_Body;
  Picture m_BodyTexture, m_FullBodyTexture;  ///< These bend; the second is a full garment's lower half.
  Picture m_SkirtTexture;
  Vec3 m_SkirtPosition;

  Color m_Color;
  bool m_CanAddLogo = false;
};

/// A component of a garment's object that hears of being worn.
class IGarment {
 public:
  /// Folds or unfolds it.
  virtual void EnablePackedObject(bool value) = 0;
  virtual void OnClothesApplied(Character& wearer) = 0;
  virtual void OnClothesRemoved(Character& wearer) = 0;

 protected:
  virtual ~IGarment() = default;
};

/// The catalogue of garments, which it paints onto characters. A garment's id is its place in the catalogue.
class ClothesManager : public MainComponent {
 public:
  DECLARE_TYPE(ClothesManager, MainComponent);

  /// Null for an unknown name.
  const ClothesParameter* GetParameters(std::string_view name) const;
  /// -1 for an unknown name.
  int GetClothesID(std::string_view name) const;
  bool IsFullBodyClothes(int id) const { return m_Clothes.at(id).m_BodyPart == BodyPart::Full; }

  void ApplyClothes(Character& wearer, int id) const { ApplyClothes(wearer, m_Clothes.at(id)); }
  void ApplyClothes(Character& wearer, const ClothesParameter& look) const;
  static void ResetClothes(Character& wearer);
  /// Shows a picture in one of a character's slots, or hides the slot.
  static void SetTransform(SceneObject& slot, const TransformStruct& pose,
                           const ClothesParameter::Picture& sprite, bool mirror = false);

  std::vector<ClothesParameter> m_Clothes;
};

}  // namespace game
