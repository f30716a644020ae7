#pragma once

#include "game/world/objects/gravity_object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BreathMaskCar;

/// The places on one floor between which the robot rolls, from left to right.
class RobotPath : public Component {
 public:
  DECLARE_TYPE(RobotPath, Component);

  void OnEditorGizmos();

  std::vector<Handle<SceneObject>> m_WayPoints;
};

/// The hospital's helper. Two arrows on its chest choose among its seven functions (robot.cpp); in the last
/// of them it keeps up with the child's view (robot_following.cpp).
class Robot : public GravityObject {
 public:
  DECLARE_TYPE(Robot, GravityObject);

  /// A ride begins: the robot, if it is on view, puts its tool away and rests.
  static void FloorChange();

  void OnStart() override;
  void OnActivated() override;
  void OnFrame() override;
  void ActionDown(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  /// Its tools and buttons get the floor too.
  void SetFloor(int floor) override;

  // Functions
  bool CanChangeFunction() const;
  void NextFunction() { StepFunction(1); }
  void PrevFunction() { StepFunction(-1); }
  void SwitchToFollow();
  void ApplyFunction();
  void DisableFunction();
  /// Slides the screen's icon out, and the one `step` further on in.
  void SwitchLogo(int step);
  void ResetLogo();
  /// Shows the face of `m_NextState` after a moment.
  void SwitchFace(bool useSound);

  // Following
  bool m_IsFollowing() const { return m_IsFollowingValue; }
  void InitPosition();
  /// The one nearest to the camera; of equals, the first.
  int GetClosestWayPoint() const;

  std::shared_ptr<Material> m_WheelsMaterial;
  bool m_IsFollowingValue = false;
  std::vector<Handle<RobotPath>> m_FloorPaths;  ///< By floor.
  float m_FollowSpeed = 1;
  int m_CurrentState = 0, m_NextState = 0;
  std::vector<Color> m_Colors;                      ///< Of the face, by function.
  std::vector<std::shared_ptr<AudioClip>> m_Sound;  ///< By function.

 private:
  void FindParts();
  void StepFunction(int step);
  void ChangeFunction(int next, int logo_step, bool use_sound);
  void SlideIcons(int next, float out_to, float in_from);
  Routine ShowFaceSoon(int function, bool use_sound);
  void ShowFace(int function);
  void TakeMaskBack();
  void TetherToMask();

  const std::vector<Handle<SceneObject>>& WayPoints() const;
  void WaitHere();
  void ProcessFollow();
  void SetRiding(bool riding);
  void RollTowards(Vec2 way_point);
  void ProcessLean();

  int m_CurrentWayPointIndex = 0, m_TargetWayPointIndex = 0;
  Handle<SceneObject> m_Body, m_FaceColor;
  Handle<Animator> m_Animator;
  std::vector<Handle<SceneObject>> m_IconObjs;
  std::vector<Handle<SpriteRenderer>> m_FaceObjs;
  Handle<BreathMaskCar> m_BreathMask;
  int m_Index = 0;  ///< Of the icon.
  float m_ButtonPressedTime = 0;
  bool m_Riding = false;
  Handle<AudioSource> m_RideSound;
};

}  // namespace game
