/*
 * Takes a garment through its states: folded on the ground, unfolded in the hand, hanging on a
 * rail, worn. Pointer calls go to the first piece if this is a costume's second piece, otherwise
 * to a hanger on a rail, and otherwise to the ordinary snapper drag. Touching a character during a
 * press registers an offer that the release can carry out, and dressing then switches gravity off
 * until the garment is removed. Folding swaps pictures and colliders together, so what can be
 * touched matches what is shown.
 */
#include "game/props/everyday/salon/clothes_snapper.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/everyday/salon/clothes_rail.h"
#include "game/world/app.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

constexpr float kDressingReach = 10;

const ClothesParameter* CatalogueEntry(const ClothesSnapper& garment) {
  return App::Instance()->m_Clothes->GetParameters(garment.Name());
}

}  // namespace

DEFINE_TYPE(ClothesSnapper) {
  FIELD(m_Emotion);
  FIELD(m_SwitchToPacked);
  FIELD(m_Costume);
  FIELD(m_CostumeParts);
  FIELD(m_CostumeParent);
}

void ClothesSnapper::OnStart() {
  Base::OnStart();
  FindLooks();
  GravityObject& gravity = *m_GravityObject();
  // Landing ends the fall and folds the garment, which also brings back a collider after
  // `ActionUp` has switched the polygon off.
  gravity.m_HitGroundDelegate = {this, [this] {
                                   m_GravityObject()->SetFalling(false);
                                   EnablePackedObject(true);
                                 }};
  m_Parameters = CatalogueEntry(*this);
  // Filled in from here because the second piece may still be inactive, with its own start not yet
  // run, when `DressInCostume` reads this.
  if (m_Costume) m_Costume->m_Parameters = CatalogueEntry(*m_Costume);
  // Kept because `ActionDown` overwrites both settings while the garment is on a rail.
  m_InitLockPick = gravity.m_LockPickPosition;
  m_InitPickOffset = gravity.m_PickOffset;
  Owner().SetLayer(0);
}

void ClothesSnapper::FindLooks() {
  m_PackedObject = Owner().Find("ClothesPacked");
  m_LogoPositions = Owner().Find("LogoPositions");
  m_Parts = Owner().Find("Parts");
}

// A hanger without a rail gives null, so the garment is then dragged directly, as from any plain
// holder.
Handle<ClothesSnapperHolder> ClothesSnapper::RailHanger() const {
  const auto hanger = m_Parent.As<ClothesSnapperHolder>();
  return hanger && hanger->m_Parent ? hanger : nullptr;
}

void ClothesSnapper::ActionDown(Vec3 pointer) {
  Owner().SetLayer(0);
  if (m_CostumeParent) return m_CostumeParent->ActionDown(pointer);
  const Handle<ClothesSnapperHolder> hanger = RailHanger();
  m_StartDraggingWithParent = static_cast<bool>(hanger);
  EnablePackedObject(false);
  GravityObject& gravity = *m_GravityObject();
  // On a rail the hanger leads the movement, so lock and offset are dropped; anywhere else the
  // values saved at the start come back.
  gravity.m_LockPickPosition = !hanger && m_InitLockPick;
  gravity.m_PickOffset = hanger ? Vec3() : m_InitPickOffset;
  hanger ? hanger->ActionDown(pointer) : Base::ActionDown(pointer);
}

void ClothesSnapper::ActionStay(Vec3 pointer) {
  if (m_CostumeParent) return m_CostumeParent->ActionStay(pointer);
  if (const auto hanger = RailHanger()) return hanger->ActionStay(pointer);
  // If the garment has left the rail since the press, the press is replayed as an ordinary one.
  // `ActionDown` now finds no rail hanger and clears the flag, so the next frames reach the base.
  m_StartDraggingWithParent ? ActionDown(pointer) : Base::ActionStay(pointer);
}

void ClothesSnapper::ActionUp(Vec3 pointer) {
  if (m_CostumeParent) return m_CostumeParent->ActionUp(pointer);
  if (const auto hanger = RailHanger()) {
    // The press reached the `GravityObject`, which the hanger has switched off since.
    SetPressed(false);
    return hanger->ActionUp(pointer);
  }
  Base::ActionUp(pointer);
  ForgetWearers();
  // Still under gravity means that nobody was dressed and it is falling; the landing callback then
  // enables the box collider.
  if (m_SwitchToPacked && m_GravityObject()->m_UseGravity) GetComponent<PolygonCollider>()->SetEnabled(false);
}

void ClothesSnapper::AllowDragging(bool value) {
  m_GravityObject()->m_CanDrag = value;
  // Only allowing switches the component on; forbidding leaves its enabled state as it is.
  if (value) m_GravityObject()->SetEnabled(true);
  if (m_Costume) m_Costume->AllowDragging(value);
}

void ClothesSnapper::EnablePackedObject(bool value) {
  if (!m_SwitchToPacked) return;
  // Covers a call that comes before `OnStart` has looked up the children.
  if (!m_PackedObject) FindLooks();
  if (m_LogoPositions) m_LogoPositions->SetActive(!value);
  m_PackedObject->SetActive(value);
  if (const auto picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(!value);
  GetComponent<PolygonCollider>()->SetEnabled(!value);
  GetComponent<BoxCollider>()->SetEnabled(value);
  if (m_Parts) m_Parts->SetActive(!value);
  if (!m_Costume) return;
  m_Costume->EnablePackedObject(value);
  m_CostumeParts->SetActive(!value);
}

void ClothesSnapper::OnContactEnter(Collider& other) {
  const Handle<Character> wearer = other.GetComponent<Character>();
  if (!m_Pressed || !wearer) return;
  offered_to_.push_back(other.Owner());
  AddEvent(ActionType::Up, other.Owner(), {this, [this, wearer] { ApplyClothes(wearer); }}, kDressingReach);
}

void ClothesSnapper::OnContactExit(Collider& other) {
  if (m_Pressed && other.GetComponent<Character>()) RemoveEvent(ActionType::Up, other.Owner());
}

void ClothesSnapper::ForgetWearers() {
  // The list is emptied before the loop, so nothing done during a removal can disturb the
  // iteration.
  for (const Handle<SceneObject>& wearer : std::exchange(offered_to_, {}))
    RemoveEvent(ActionType::Up, wearer);
}

void ClothesSnapper::ApplyClothes(Handle<Character> wearer) {
  // Cleared ahead of the checks, so the piece stops passing its pointer calls on even when nobody
  // gets dressed.
  m_CostumeParent = nullptr;
  if (!wearer || !m_Parameters) return;
  ForgetWearers();
  m_GravityObject()->EnableGravity(false);
  if (m_Costume) DressInCostume(*wearer);
  wearer->ApplyClothes(Owner(), *m_Parameters);
  wearer->PlayFacialExpression(m_Emotion);
  PlaySound(CustomSoundType::SnapSound);
  CreateParticle(ParticleType::ClothesWear, Position() + Vec3(0, 0.8f, -0.2f));
}

void ClothesSnapper::DressInCostume(Character& wearer) {
  // Detaching the second piece first means that the costume splits once; from then on both pieces
  // are handled separately. The second goes straight to the wearer, so sound, particles and
  // expression come once, from the first.
  ClothesSnapper& second = *std::exchange(m_Costume, nullptr);
  Destroy(m_CostumeParts);
  second.Owner().SetActive(true);
  second.m_CostumeParent = nullptr;
  if (second.m_Parameters) wearer.ApplyClothes(second.Owner(), *second.m_Parameters);
}

void ClothesSnapper::OnClothesRemoved(Character&) {
  m_GravityObject()->EnableGravity(true);
}

}  // namespace game
