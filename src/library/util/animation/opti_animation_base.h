#pragma once

#include "engine/animation/clip_player.h"
#include "library/util/advanced_behaviour.h"

namespace library {

/// Base of the components that drive a clip player, and keep it disabled while nothing moves.
class OptiAnimationBase : public AdvancedBehaviour {
 public:
  DECLARE_TYPE(OptiAnimationBase, AdvancedBehaviour);

 protected:
  /// Throws if the player has no default clip.
  ClipPlayer::State& DefaultState() const;
  /// Enables the player, with its default clip standing still for code to move. Ends this component's
  /// routines.
  ClipPlayer::State& TakeOverDefaultClip();
  /// Shows the default clip at a fraction of its length, and disables the player when the frame ends.
  void ShowPose(float fraction);

  Handle<ClipPlayer> m_Animation;

 private:
  Routine StopAnimation();
};

/// Poses its object at a fraction of a clip.
class OptiMomentFactorAnimation : public OptiAnimationBase {
 public:
  DECLARE_TYPE(OptiMomentFactorAnimation, OptiAnimationBase);

  void SetF(float f);
  float GetF() const { return m_F; }

  void OnCreate() override;
  void OnActivated() override { SetF(m_F); }

 private:
  float m_F = 0;
  float m_LengthMul = 0.999f;  ///< Stops short of the end, where a looping clip starts again.
};

}  // namespace library
