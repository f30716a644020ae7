#pragma once

#include "game/props/everyday/salon/clothes_snapper.h"
#include "game/world/mounts/mount_refactor.h"

// Plaster casts. They hide the shoes that they cover.
namespace game {

/// The body cast: a garment that mends any limb, and whose "Parts" go onto the head, hands and feet.
class CastClothesSnapper : public ClothesSnapper {
 public:
  DECLARE_TYPE(CastClothesSnapper, ClothesSnapper);

  void OnStart() override;
  void OnClothesApplied(Character& wearer) override;
  void OnClothesRemoved(Character& wearer) override;

 private:
  /// One of the "Parts", with its pose among them.
  struct Piece {
    Handle<SceneObject> object;
    Vec3 position, rotation;
  };

  void FlipHands(bool worn);

  std::array<Piece, 5> pieces_;
};

/// A cast for the leg that `m_Type` names. Its child "Cast_Leg_R2" goes onto the foot.
class LegCastMount : public MountRefactor {
 public:
  DECLARE_TYPE(LegCastMount, MountRefactor);

  void OnStart() override;
  void ApplyMountVisual(CharacterTrigger& trigger) override;
  void ResetVisual(CharacterTrigger& trigger) override;

  Vec3 m_FootPosition;  ///< Of the foot piece, on the foot.

 private:
  Handle<SceneObject> m_FootPart;
  Vec3 m_InitFootPosition, m_InitFootRotation;
};

}  // namespace game
