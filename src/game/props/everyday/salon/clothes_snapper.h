#pragma once

#include "game/world/characters/clothes_manager.h"
#include "game/world/characters/expression_type.h"
#include "game/world/holders/snapper.h"

namespace game {

class ClothesSnapperHolder;

/// A garment. It lies folded, unfolds in the hand, hangs on a hanger, and dresses whoever it is let go on.
/// It comes before its object's `GravityObject`, so that a press on a rail does not yet take it off its
/// hanger.
class ClothesSnapper : public Snapper, public IGarment {
 public:
  DECLARE_TYPE(ClothesSnapper, Snapper);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void EnablePackedObject(bool value) override;
  void OnClothesApplied(Character& /*wearer*/) override {}
  void OnClothesRemoved(Character& wearer) override;

  void ApplyClothes(Handle<Character> wearer);
  /// Withdraws its offers to dress the characters that it has been held over.
  void ForgetWearers();
  /// Lets it and its second piece be dragged, or leaves the dragging to a hanger.
  void AllowDragging(bool value);

  ExpressionType m_Emotion = ExpressionType::Smile;
  const ClothesParameter* m_Parameters = nullptr;  ///< By its object's name. Without one it dresses nobody.
  bool m_SwitchToPacked = true;

  // A costume's two pieces travel as one until they are worn.
  Handle<ClothesSnapper> m_Costume;        ///< On the first piece: the second.
  Handle<SceneObject> m_CostumeParts;      ///< On the first piece: a picture of the second.
  Handle<ClothesSnapper> m_CostumeParent;  ///< On the second piece: the first.

  bool m_InitLockPick = false;
  Vec3 m_InitPickOffset;

 protected:
  Handle<SceneObject> m_Parts;  ///< Shown while it is unfolded.

 private:
  void FindLooks();
  /// Its hanger, if that is on a rail.
  Handle<ClothesSnapperHolder> RailHanger() const;
  void DressInCostume(Character& wearer);

  Handle<SceneObject> m_LogoPositions, m_PackedObject;
  bool m_StartDraggingWithParent = false;
  std::vector<Handle<SceneObject>> offered_to_;
};

}  // namespace game
