#pragma once

#include "game/world/characters/expression_type.h"
#include "game/world/holders/snapper_holder.h"

namespace game {

class Character;

/// A seat or bed: a holder that poses a character. `m_SnapObject` goes on naming the last occupant, and the
/// occupant's `m_Parent` the seat, after they leave: read them together with `m_HoldingObject`.
class AnimationSnapper : public SnapperHolder {
 public:
  DECLARE_TYPE(AnimationSnapper, SnapperHolder);

  void OnSnapped(Snapper& thing) override;
  void OnReleased(Snapper& thing) override;
  void GiveUp(Snapper& thing) override;

  virtual void PlayEmotion(Handle<Character> character);
  /// The animator bool that is set on sitting down (`snap`), or cleared on leaving.
  virtual std::string GetStateName(bool /*snap*/) { return m_StateName; }
  using SnapperHolder::SimulateSnap;
  /// Seats a character from anywhere, without a glide to be seen.
  void SimulateSnap(SceneObject& character);

  ExpressionType m_Emotion = ExpressionType::Neutral;
  bool m_LockAnimation = false;  ///< The occupant takes nothing that would pose it.
  std::string m_StateName;

 protected:
  bool CanTake(const Snapper& thing) const override;
  void SnapDelegate(Snapper& thing, bool init) override;
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;
};

/// A seat whose occupant becomes a child of another object, such as a vehicle's stretcher.
class CustomParentAnimationSnapper : public AnimationSnapper {
 public:
  DECLARE_TYPE(CustomParentAnimationSnapper, AnimationSnapper);

  Handle<SceneObject> m_SnapParent;

 protected:
  void MoveToHolder(SceneObject& thing, Vec3 offset, bool fast) override;
};

}  // namespace game
