/*
 * Dresses a character from preset names and ids or from a garment object, and puts garments that
 * come off back on the floor. A worn garment stays in the scene as an inactive child of the
 * wearer, while the wardrobe draws its look on the body slots. The upper and lower ids must be
 * current before the wardrobe draws, because it compares them to decide which half lies in front.
 */
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/characters/clothes_manager.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {
namespace {

ClothesManager& Wardrobe() {
  return *App::Instance()->m_Clothes;
}

// A name wins over the id. An unknown name is logged and yields kNoClothes, so ApplyClothes then
// skips that half.
int PresetId(const std::string& name, int id) {
  if (name.empty()) return id;
  if (!Wardrobe().GetParameters(name)) Log::Error("There are no clothes called " + name);
  return Wardrobe().GetClothesID(name);
}

}  // namespace

void Character::ApplyClothes() {
  m_ClothesUpperID = PresetId(upper_, m_ClothesUpperID);
  m_ClothesLowerID = PresetId(lower_, m_ClothesLowerID);
  if (m_ClothesUpperID != kNoClothes) {
    m_HasFullBody |= Wardrobe().IsFullBodyClothes(m_ClothesUpperID);
    Wardrobe().ApplyClothes(*this, m_ClothesUpperID);
  }
  if (m_ClothesLowerID != kNoClothes) Wardrobe().ApplyClothes(*this, m_ClothesLowerID);
}

void Character::ApplyClothes(SceneObject& garment, const ClothesParameter& look) {
  const BodyPart part = look.m_BodyPart;
  // A full-body garment is held as the upper part, so a lower garment has to remove the upper one
  // too when m_HasFullBody is set.
  if (part != BodyPart::Lower || m_HasFullBody) RemoveUpper();
  if (part != BodyPart::Upper) RemoveLower();
  // This must run before m_HasFullBody is overwritten. The new garment draws just its own half, so
  // the other half of the old full-body look would otherwise stay visible.
  if (m_HasFullBody && part != BodyPart::Full) ClothesManager::ResetClothes(*this);
  m_HasFullBody = part == BodyPart::Full;
  part == BodyPart::Lower ? ApplyLower(garment, look) : ApplyUpper(garment, look);
  Wardrobe().ApplyClothes(*this, look);
}

void Character::ApplyUpper(SceneObject& garment, const ClothesParameter& look) {
  m_UpperPart = garment;
  PutOn(garment);
  m_ClothesUpperID = Wardrobe().GetClothesID(look.m_Name);
}

void Character::ApplyLower(SceneObject& garment, const ClothesParameter& look) {
  m_LowerPart = garment;
  PutOn(garment);
  m_ClothesLowerID = Wardrobe().GetClothesID(look.m_Name);
}

void Character::PutOn(SceneObject& garment) {
  garment.SetParent(Owner());
  garment.SetLocalPosition({0, 0.1f, 0});
  garment.SetActive(false);
  if (const auto worn = garment.GetComponent<IGarment>()) worn->OnClothesApplied(*this);
}

void Character::TakeOff(Handle<SceneObject> garment) {
  if (!garment) return;
  if (const auto thing = garment->GetComponent<InteractableObject>()) {
    thing->SetFloor(m_Floor());
    thing->RemoveEvent(ActionType::Up, Owner());
  }
  garment->SetActive(true);
  garment->SetParent(FloorObject(m_Floor()));
  if (const auto worn = garment->GetComponent<IGarment>()) {
    worn->EnablePackedObject(true);
    worn->OnClothesRemoved(*this);
  }
  // The handle is tested again in case the garment did not outlast OnClothesRemoved.
  if (garment) TweenClothesDown(*garment, {0, 0.3f, 0});
}

void Character::TweenClothesDown(SceneObject& garment, Vec3 offset) {
  Vec3 target = Position() - Vec3(0, 0, 0.1f);
  // With a floor edge at -3, a y of -3.5 becomes -2.8, while -2.9 is kept as it is.
  if (const float edge = m_CameraControll().GetFloorRect(m_Floor()).y; target.y < edge)
    target.y = edge + 0.2f;
  TweenPosition::Begin(garment, 0.2f, target, garment.Position() + offset);
}

}  // namespace game
