/*
 * Moves the pieces of a cast onto the wearer's bones and back again. Both casts record each
 * piece's local pose at the start, since that is where it returns when the cast comes off. The
 * body cast places five pieces from a table and heals the arms and legs, while the leg cast places
 * one foot piece. Both hide the shoes through the same helper, which reaches them by way of the
 * wearer's shoe trigger.
 */
#include "game/props/clinic/treatments/casts.h"

#include "engine/render/sprite_renderer.h"
#include "game/props/everyday/salon/shoes.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "library/functional/log.h"

namespace game {
namespace {

/// Where a piece of the body cast is worn.
struct Fitting {
  std::string_view piece, bone;
  float depth;
  Vec3 rotation;
};

// Places in kFittings, which pieces_ follows in the same order. Reordering the table means
// changing these too, or FlipHands will turn the wrong pieces.
constexpr size_t kLeftHandPiece = 1, kRightHandPiece = 2;
constexpr std::array<Fitting, 5> kFittings{{
    {"Head", rig::kHead, 0.05f, {0, 0, 0}},
    {"LeftHand", rig::kLeftHand, 0.001f, {0, 0, 21}},
    {"RightHand", rig::kRightHand, 0.001f, {0, 0, -21}},
    {"LeftFoot", rig::kLeftFoot, 0.01f, {0, 180, 0}},
    {"RightFoot", rig::kRightFoot, 0.01f, {0, 180, 0}},
}};

void ShowShoe(const Character& wearer, MountType leg, bool shown) {
  const Handle<SceneObject> feet = wearer.Owner().Find("ShoeTrigger");
  if (!feet) return Log::Debug("No ShoeTransform!", wearer.Owner().Path());
  const Handle<ShoeTrigger> trigger = feet->GetComponent<ShoeTrigger>();
  if (!trigger) return Log::Debug("No Shoe Trigger!", feet->Path());
  // A barefoot wearer has no pair, and nothing happens. Any leg other than the left counts as the
  // right.
  if (const Handle<ShoeMount> pair = trigger->m_CurrentShoe)
    (leg == MountType::LeftLeg ? pair->m_LeftShoe : pair->m_RightShoe)->SetActive(shown);
}

void ShowShoes(const Character& wearer, bool shown) {
  for (MountType leg : {MountType::RightLeg, MountType::LeftLeg}) ShowShoe(wearer, leg, shown);
}

void Attach(SceneObject& piece, Handle<SceneObject> parent, Vec3 position, Vec3 rotation) {
  piece.SetParent(parent);
  // Setting the scale to 1 drops whatever size the change of parent would have left.
  SetLocalPose(piece, position, rotation, Vec3(1));
}

}  // namespace

DEFINE_TYPE(CastClothesSnapper) {}

void CastClothesSnapper::OnStart() {
  Base::OnStart();
  for (size_t i = 0; i < pieces_.size(); ++i) {
    // Every piece named in the table must be found under the parts, as it is used without a check.
    const Handle<SceneObject> piece = m_Parts->Find(kFittings[i].piece);
    pieces_[i] = {piece, piece->LocalPosition(), piece->LocalEuler()};
  }
}

void CastClothesSnapper::OnClothesApplied(Character& wearer) {
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Fitting& fit = kFittings[i];
    // Only the depth differs from the bone's own origin.
    Attach(*pieces_[i].object, wearer.Owner().Find(fit.bone), {0, 0, fit.depth}, fit.rotation);
  }
  FlipHands(true);
  ShowShoes(wearer, false);
  using enum ConditionType;
  for (ConditionType limb : {BrokenArm, BrokenArmRight, BrokenLeg, BrokenLegRight}) wearer.Heal(limb);
}

void CastClothesSnapper::OnClothesRemoved(Character& wearer) {
  Base::OnClothesRemoved(wearer);
  for (const Piece& piece : pieces_) Attach(*piece.object, m_Parts, piece.position, piece.rotation);
  FlipHands(false);
  ShowShoes(wearer, true);
}

void CastClothesSnapper::FlipHands(bool worn) {
  // The hands flip on different axes, and in opposite states: the left is flipped while off, the
  // right while worn. The values are set outright, so a repeated call does no harm.
  pieces_[kLeftHandPiece].object->GetComponent<SpriteRenderer>()->SetFlipY(!worn);
  pieces_[kRightHandPiece].object->GetComponent<SpriteRenderer>()->SetFlipX(worn);
}

DEFINE_TYPE(LegCastMount) {
  FIELD(m_FootPosition);
}

void LegCastMount::OnStart() {
  Base::OnStart();
  m_FootPart = Owner().Find("Cast_Leg_R2");
  // The cast still works without its foot piece, as the later steps skip it when it is null.
  if (!m_FootPart) return Log::Error("LegCastMount: Cast_Leg_R2 is missing!");
  m_InitFootPosition = m_FootPart->LocalPosition();
  m_InitFootRotation = m_FootPart->LocalEuler();
}

void LegCastMount::ApplyMountVisual(CharacterTrigger& trigger) {
  Base::ApplyMountVisual(trigger);
  const Handle<SceneObject> foot = trigger.Owner().Find("Leg3");
  // Without a foot to cover, the shoe stays visible as well.
  if (!foot) return Log::Debug("No LegTransform!", trigger.Owner().Path());
  if (m_FootPart) {
    // It keeps the size that it has in the world, which is the worn cast's.
    m_FootPart->SetParent(foot);
    m_FootPart->SetLocalPosition(m_FootPosition);
    m_FootPart->SetLocalEuler({});
  }
  ShowShoe(*trigger.m_Parent, m_Type, false);
}

void LegCastMount::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  // Attach also returns the scale to 1, which undoes the size kept while it was worn.
  if (m_FootPart) Attach(*m_FootPart, Owner(), m_InitFootPosition, m_InitFootRotation);
  const Character& wearer = *trigger.m_Parent;
  // Only a body cast keeps the shoe hidden; someone without a top must get it back too.
  if (!wearer.m_UpperPart || wearer.m_UpperPart->Name() != "CastBody") ShowShoe(wearer, m_Type, true);
}

}  // namespace game
