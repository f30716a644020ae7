/*
 * Holds the list of looks and draws them on a character by filling its sprite slots and the
 * textures of its skin and skirt. A look covers the upper half, the lower half or both, and
 * drawing one half leaves the slots of the other alone. Ids are positions in m_Clothes, so
 * reordering the list changes what a stored id means. The wearer's two ids must be set before a
 * look is applied, since they decide which half is drawn in front.
 */
#include "game/world/characters/clothes_manager.h"

#include "engine/render/sprite_renderer.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

constexpr auto SetSlot = &ClothesManager::SetTransform;

Material& MaterialOf(SceneObject& part) {
  return *part.GetComponent<Renderer>()->OwnMaterial();
}

void DressUpperHalf(Character& wearer, const ClothesParameter& look) {
  SetSlot(*wearer.m_ArmRightSprite1, look.m_Right1, look.m_Sprite1, false);
  SetSlot(*wearer.m_ArmRightSprite2, look.m_Right2, look.m_Sprite2, false);
  SetSlot(*wearer.m_ArmLeftSprite1, look.m_Left1, look.m_Sprite1, false);
  SetSlot(*wearer.m_ArmLeftSprite2, look.m_Left2, look.m_Sprite2, false);
  SetSlot(*wearer.m_BodySprite, look.m_Body, look.m_BodySprite, false);
  MaterialOf(*wearer.m_BodySkin).texture = look.m_BodyTexture;

  // An upper or full look without a skirt texture hides the skirt of the one before. A lower look
  // does not come here and leaves the skirt as it is.
  wearer.m_Skirt->SetActive(look.m_SkirtTexture != nullptr);
  if (!look.m_SkirtTexture) return;
  MaterialOf(*wearer.m_Skirt).texture = look.m_SkirtTexture;
  wearer.m_SkirtBone->SetLocalPosition(look.m_SkirtPosition);
}

void DressLowerHalf(Character& wearer, const ClothesParameter& look) {
  // A full look needs its own leg fields because DressUpperHalf already uses m_Sprite1, m_Right1
  // and their like for the arms. For a lower look the same fields describe the legs.
  const bool full = look.m_BodyPart == BodyPart::Full;
  const SpritePtr& thigh = full ? look.m_FullSprite1 : look.m_Sprite1;
  const SpritePtr& shin = full ? look.m_FullSprite2 : look.m_Sprite2;
  SetSlot(*wearer.m_LegRightSprite1, full ? look.m_FullRight1 : look.m_Right1, thigh, false);
  SetSlot(*wearer.m_LegRightSprite2, full ? look.m_FullRight2 : look.m_Right2, shin, false);
  // Both legs share the same sprites, and m_MirrorSprites flips them on the left leg alone.
  SetSlot(*wearer.m_LegLeftSprite1, full ? look.m_FullLeft1 : look.m_Left1, thigh, look.m_MirrorSprites);
  SetSlot(*wearer.m_LegLeftSprite2, full ? look.m_FullLeft2 : look.m_Left2, shin, look.m_MirrorSprites);
  SetSlot(*wearer.m_BodySprite2, look.m_Body, look.m_BodySprite2, false);
  MaterialOf(*wearer.m_BodySkin).lower_texture = full ? look.m_FullBodyTexture : look.m_BodyTexture;
}

}  // namespace

DEFINE_TYPE(TransformStruct) {
  FIELD(m_Position);
  FIELD(m_Rotation);
  FIELD(m_Scale);
}

DEFINE_TYPE(ClothesParameter) {
  FIELD(m_Name);
  FIELD(m_BodyPart);
  FIELD(m_TexturePriority);
  FIELD(m_Sprite1);
  FIELD(m_Sprite2);
  FIELD(m_Right1);
  FIELD(m_Right2);
  FIELD(m_Left1);
  FIELD(m_Left2);
  FIELD(m_FullSprite1);
  FIELD(m_FullSprite2);
  FIELD(m_FullRight1);
  FIELD(m_FullRight2);
  FIELD(m_FullLeft1);
  FIELD(m_FullLeft2);
  FIELD(m_MirrorSprites);
  FIELD(m_BodySprite);
  FIELD(m_BodySprite2);
  FIELD(m_Body);
  FIELD(m_BodyTexture);
  FIELD(m_FullBodyTexture);
  FIELD(m_SkirtTexture);
  FIELD(m_SkirtPosition);
  FIELD(m_Color);
  FIELD(m_CanAddLogo);
}

DEFINE_TYPE(ClothesManager) {
  FIELD(m_Clothes);
}

// Returns the first look with this name, or null. The pointer leads into m_Clothes and is valid
// while that list is unchanged.
const ClothesParameter* ClothesManager::GetParameters(std::string_view name) const {
  const auto found = std::ranges::find(m_Clothes, name, &ClothesParameter::m_Name);
  return found == m_Clothes.end() ? nullptr : &*found;
}

int ClothesManager::GetClothesID(std::string_view name) const {
  const ClothesParameter* look = GetParameters(name);
  // The distance from the start of the list is the index, so the third look has id 2.
  return look ? static_cast<int>(look - m_Clothes.data()) : Character::kNoClothes;
}

void ClothesManager::ApplyClothes(Character& wearer, const ClothesParameter& look) const {
  if (look.m_BodyPart != BodyPart::Lower) DressUpperHalf(wearer, look);
  if (look.m_BodyPart != BodyPart::Upper) DressLowerHalf(wearer, look);
  // With one half bare there is nothing to compare, and lower_in_front keeps its last value.
  if (wearer.m_ClothesUpperID < 0 || wearer.m_ClothesLowerID < 0) return;
  // An upper priority of 1 against a lower one of 2 puts the lower half in front. Equal priorities
  // leave the upper half in front.
  const bool tucked_in = m_Clothes.at(wearer.m_ClothesUpperID).m_TexturePriority <
                         m_Clothes.at(wearer.m_ClothesLowerID).m_TexturePriority;
  MaterialOf(*wearer.m_BodySkin).lower_in_front = tucked_in ? 1 : 0;
}

// Clears what is drawn but not the wearer's ids or m_HasFullBody, which the caller must keep in
// step.
void ClothesManager::ResetClothes(Character& wearer) {
  for (const auto& slot :
       {wearer.m_ArmRightSprite1, wearer.m_ArmRightSprite2, wearer.m_ArmLeftSprite1, wearer.m_ArmLeftSprite2,
        wearer.m_LegRightSprite1, wearer.m_LegRightSprite2, wearer.m_LegLeftSprite1, wearer.m_LegLeftSprite2,
        wearer.m_BodySprite, wearer.m_BodySprite2}) {
    slot->GetComponent<SpriteRenderer>()->SetSprite(nullptr);
  }
  Material& skin = MaterialOf(*wearer.m_BodySkin);
  skin.texture = skin.lower_texture = nullptr;
  wearer.m_Skirt->SetActive(false);
}

void ClothesManager::SetTransform(SceneObject& slot, const TransformStruct& pose, const SpritePtr& sprite,
                                  bool mirror) {
  // An empty slot is hidden and loses its old sprite, but keeps its flip and pose until the next
  // sprite sets them.
  slot.SetActive(sprite != nullptr);
  SpriteRenderer& renderer = *slot.GetComponent<SpriteRenderer>();
  renderer.SetSprite(sprite);
  if (!sprite) return;
  renderer.SetFlipX(mirror);
  SetLocalPose(slot, pose.m_Position, pose.m_Rotation, pose.m_Scale);
}

}  // namespace game
