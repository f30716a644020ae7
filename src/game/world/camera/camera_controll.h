#pragma once

#include "engine/data/event.h"
#include "game/world/callback.h"
#include "game/world/camera/floor.h"
#include "game/world/main_component.h"
#include "game/world/objects/recent_motion.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace game {

class TweenLocalPosition;
class TweenPosition;

/// The two leaves of the elevator's door on one floor. Their tweens open them.
struct DoorTweens {
  DECLARE_TYPE(DoorTweens);

  void SetOpen(bool open) const;

  Handle<TweenLocalPosition> d1, d2;
};

/// Owns the floors and the main camera: enters a floor (camera_entrance.cpp), pans along it
/// (camera_panning.cpp), and rides the elevator from one to another (camera_rides.cpp). Only the floors that
/// can be seen are active.
class CameraControll : public MainComponent {
 public:
  DECLARE_TYPE(CameraControll, MainComponent);

  void Init() override;
  void OnFrame() override;

  // Floors. An index out of range stands for the nearest floor.

  SceneObject& GetFloorObject(int floor) const { return m_FloorObjects.at(NearestFloor(floor))->Owner(); }
  Rect GetFloorRect(int floor) const { return m_FloorRects.at(NearestFloor(floor)); }
  SceneObject& GetCurrentFloorObject() const { return GetFloorObject(m_CurrentFloor); }
  Rect GetCurrentFloorRect() const { return GetFloorRect(m_CurrentFloor); }
  void ActivateCurrentFloor(int floor) { GetFloorObject(floor).SetActive(true); }
  void DeactivateLastFloor(int floor) { GetFloorObject(floor).SetActive(false); }
  void DeactivateUnneededFloors();

  // Rides

  /// Is there at once, with open doors, whatever ride was under way.
  void FastElevatorSwitch(int floor);
  /// With any `delay` but 0, the doors have time to close before the camera leaves.
  void ElevatorSwitchFloor(int floor, float delay);
  /// The ride without the doors.
  void SwitchFloor(int floor, float delay = 0, Callback on_arrive = {});
  bool IsRiding() const { return riding_; }
  void UpdateFoorForElevatorObjects(int floor);

  // Panning. A `pointer` is a pixel of the screen.

  Vec3 GetCameraPosition() const;
  /// Glides to `depth` below the floor's usual view.
  void Dip(float depth, float seconds);
  void SetFloorSide(FloorSide side);
  void CameraProcessDown(Vec3 pointer);
  void CameraProcessHold(Vec3 pointer);
  void CameraProcessUp() { m_WasDown = false; }
  /// Pans when a held thing, at this share of the screen's width, is near an edge.
  void ProcessDragToEgdes(float viewport_x);
  /// A camera position whose view is inside the world or, if `soft`, at most `m_SoftOffset` outside.
  Vec3 LimitPosition(bool soft, Vec3 position) const;
  bool IsOutOfScreen(Vec3 position) const { return LimitPosition(false, position) != position; }

  Handle<Camera> m_Camera;
  bool m_EnabledMovement = true;
  float m_MoveSpeed = 10;
  float m_MinX = 0, m_MaxX = 0;
  float m_SoftOffset = 0;

  std::vector<Rect> m_FloorRects;
  std::vector<Handle<Floor>> m_FloorObjects;
  int m_CurrentFloor = 0;
  /// On the elevator's platform, whose children are its riders.
  Handle<TweenLocalPosition> m_ElevatorCollider;
  std::vector<DoorTweens> m_DoorTweens;
  /// A ride begins: `m_CurrentFloor` is the new floor, which is active, as the old one still is.
  Event<> on_floor_change;

 private:
  int FloorCount() const { return static_cast<int>(m_FloorRects.size()); }
  int NearestFloor(int floor) const { return Clamp(floor, 0, FloorCount() - 1); }

  Vec3 CameraPositionOn(int floor) const;
  Vec3 PlatformPositionOn(int floor) const;
  void ActivateFloorsBetween(int from, int to);
  /// Has the atlas load first what a ride from floor `from` to the current one brings into view first.
  void LoadAheadOfRide(int from) const;
  void MoveCamera(int floor, float seconds, Callback then);
  void MovePlatform(int floor);
  void SettleRiders();
  void Arrive();
  void EndRide();

  /// The first position from `entrance` onwards, `away` (+1 or -1) from the elevator and within the world,
  /// whose corner buttons cover no one of the floor, whole or cut off at the edge; else `entrance`.
  Vec3 ClearOfCorners(Vec3 entrance, float away) const;
  /// Where the floor's people are drawn in the world.
  std::vector<Rect> PeopleOnCurrentFloor() const;
  /// Whether none of `people` stands under one of the corner `buttons`, given as fractions of the screen,
  /// when the camera stands `at`.
  bool CornersAreClear(Vec3 at, const std::vector<Rect>& buttons, const std::vector<Rect>& people) const;

  void StopGliding();
  void Glide();
  void EaseTowards(Vec3 target, float strength);

  float m_CameraRatio = 0;
  bool m_WasDown = false;      ///< A finger has the camera, or has panned it with a held thing.
  Vec3 m_CameraStartPosition;  ///< The point of the world that the finger took hold of.
  Vec3 m_Diference;            ///< How far the finger is ahead of that point.
  float m_DragPower = 0;
  RecentMotion m_DragPowerList{30};

  Handle<TweenPosition> m_Tween;
  std::shared_ptr<AudioClip> m_DepartureSound, m_ArrivalSound;
  Callback on_arrive_;
  bool riding_ = false;
};

}  // namespace game
