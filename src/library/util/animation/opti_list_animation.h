#pragma once

#include <map>

#include "library/util/animation/opti_animation_base.h"

namespace library {

/// Carries a clip on a template under "Animations/".
class OptiListAnimationBrefab : public Component {
 public:
  DECLARE_TYPE(OptiListAnimationBrefab, Component);

  ClipPtr Clip;
};

/// An author's note of one clip.
struct OptiListAnimationClip {
  DECLARE_TYPE(OptiListAnimationClip);

  std::string ClipName, ClipGUID;
  ClipPtr Clip;
};

/// Cross-fades between clips that it loads by name, from the templates "Animations/<folder>/<name>".
class OptiListAnimation : public OptiAnimationBase {
 public:
  DECLARE_TYPE(OptiListAnimation, OptiAnimationBase);

  /// Starts the clip afresh, also if it is playing. An unknown name does nothing.
  void Play(const std::string& clip_name);
  /// Null if there is none of that name.
  ClipPtr GetClip(const std::string& clip_name);

  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void RestartNewest();
  void DropAllButNewest(size_t kept);
  void StartTidying();
  Routine UpdateMethod();

  std::string m_InitialAnimation, m_FolderName;
  std::vector<OptiListAnimationClip> m_Animations;  ///< Not read at run time.

  std::vector<std::string> m_Clips;  ///< Each play has a name of its own in the player; oldest first.
  std::map<std::string, ClipPtr> m_Cache;
  int plays_ = 0;
  RoutineHandle tidying_;
};

}  // namespace library
