#pragma once

#include "game/world/objects/interactable_object.h"

// The robot's music player, vacuum cleaner and joints.

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The children of `parent`, which are all called `name` and a number that counts up from `first`.
std::vector<Handle<SceneObject>> NumberedChildren(const SceneObject& parent, const std::string& name,
                                                  int first);

/// A column of lights, the children "Music0" and up, that is lit as high as `m_Value` says.
class RobotMusicBar : public Component {
 public:
  DECLARE_TYPE(RobotMusicBar, Component);

  void OnStart() override;
  void OnFrame() override;

  float m_Value = 0;

 private:
  std::vector<Handle<SpriteRenderer>> m_Bars;
};

/// The player's button: each press brings the next tune and its picture.
class RobotMusicChange : public InteractableObject {
 public:
  DECLARE_TYPE(RobotMusicChange, InteractableObject);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;

 private:
  std::vector<std::shared_ptr<AudioClip>> m_Sounds;
  std::vector<Handle<SpriteRenderer>> m_Sprites;
  Handle<AudioSource> m_Source;
  int m_Index = 0;
};

/// Lets the robot's animations sound its arms.
class RobotSounds : public Component {
 public:
  DECLARE_TYPE(RobotSounds, Component);

  void PlayShow() { PlaySound(CustomSoundType::RobotExtend); }
  void PlayHide() { PlaySound(CustomSoundType::RobotContract); }
};

/// A ring of the vacuum hose, which keeps its distance from the nozzle on the way to the arm.
class RobotVacum : public Component {
 public:
  DECLARE_TYPE(RobotVacum, Component);

  void OnStart() override;
  void OnLateFrame() override;
  void CalcRadius() { m_Radius = Distance2D(Position(), m_Vacum->Position()); }

 private:
  Handle<SceneObject> m_Arm, m_Vacum;
  float m_Radius = 0;
};

/// Makes the nozzle spring back when it is let go.
class RobotVacumSnap : public InteractableObject {
 public:
  DECLARE_TYPE(RobotVacumSnap, InteractableObject);

  static void GlideHome(SceneObject& nozzle);

  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
};

}  // namespace game
