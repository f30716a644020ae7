#pragma once

#include "game/world/mounts/mount_refactor.h"

namespace game {

/// A thing that a hand reaches for and holds up. It heals nothing.
class ArmsUpMount : public MountRefactor {
 public:
  DECLARE_TYPE(ArmsUpMount, MountRefactor);

  void ApplyMountVisual(CharacterTrigger& trigger) override;

  bool m_UseMirroring = true;  ///< The left hand holds its mirror image.
  bool m_DontFlip = false;     ///< Where it is not mirrored, its picture is turned over.
};

/// A held-up thing with a pose of its own for the right hand; the left holds it reversed.
class CustomArmsUpMount : public ArmsUpMount {
 public:
  DECLARE_TYPE(CustomArmsUpMount, ArmsUpMount);

  void ApplyMountVisual(CharacterTrigger& trigger) override;

  Vec3 m_CPosition, m_CRotation, m_CScale;
};

}  // namespace game
