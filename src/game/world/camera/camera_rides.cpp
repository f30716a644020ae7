/*
 * Takes the camera, the cabin and its riders from floor to floor, either at once
 * (FastElevatorSwitch) or as a timed ride (ElevatorSwitchFloor). A ride shuts the doors, wakes and
 * loads the floors on the way, waits at the old floor, travels, and ends in Arrive. The camera's
 * tween drives the stages through its finish callback, while the cabin runs on a delay of its own.
 * Input is off from the start of a ride until EndRide, and riding_ tells a new ride from a change
 * of destination.
 */
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/camera/ride_view.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/ordered_object.h"
#include "game/world/shortcuts.h"
#include "game/world/strip/char_selection_refactor.h"
#include "game/world/tweens/object_tweens.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"
#include "services/ads/interstitial_ads_provider.h"

namespace game {
namespace {

constexpr float kDoorTime = 0.7f;
constexpr float kTravelTime = 1;
constexpr float kPlatformDelay = 1;
constexpr float kSettleTime = 0.1f;
constexpr float kSlabHeight = 0.5f;

InputProcess& Inputs() {
  return *App::Instance()->m_Inputs;
}

void TryShowInterstitial() {
  using namespace services;
  const std::shared_ptr<IAdsManager> ads = IAdsManager::Instance().value();
  // The cast also gives null for a provider of another type, and then neither the level change is
  // registered nor an ad requested.
  const auto pacing = std::dynamic_pointer_cast<InterstitialAdsProvider>(ads->interstitialAdsProvider());
  if (!pacing) return Log::Error("InterstitialAdsProvider was not set.");
  pacing->RegisterLevelChange();
  const IInterstitialResult result = pacing->TryGetInterstitial();
  if (const auto ad = result.AsCanShow()) {
    ad->Show();
  } else {
    Log::Debug(fmt::format("CameraControll: Not showing interstitial ad because the result was {}.",
                           result.ToString()));
  }
}

}  // namespace

void CameraControll::FastElevatorSwitch(int floor) {
  // A ride may be under way: its pending settling is called off and both tweens are stopped, so
  // that they do not move the camera and the cabin on after the jump. EndRide then clears
  // on_arrive_, so the interrupted ride's arrival does not run.
  CancelInvoke();
  m_Tween->SetEnabled(false);
  m_ElevatorCollider->SetEnabled(false);
  // Ahead of the floor's change: what lands is ordered into the current floor, and the cabin is still there.
  SettleRiders();
  m_CurrentFloor = NearestFloor(floor);
  m_Camera->SetPosition(CameraPositionOn(m_CurrentFloor));
  m_ElevatorCollider->Owner().SetLocalPosition(PlatformPositionOn(m_CurrentFloor));
  EndRide();
  m_DoorTweens.at(m_CurrentFloor).SetOpen(true);
}

void CameraControll::ElevatorSwitchFloor(int floor, float delay) {
  // NearestFloor changes a number only if it is out of range, so a difference means that there is
  // no such floor.
  if (floor != NearestFloor(floor)) {
    return LogInfo(fmt::format("Trying to switch floor to {} (out of bounds) when current floor is {})",
                               floor, m_CurrentFloor));
  }
  for (const DoorTweens& doors : m_DoorTweens) doors.SetOpen(false);
  if (!riding_) PlaySound(m_DepartureSound);
  const auto open_up = [this, floor] {
    m_DoorTweens.at(floor).SetOpen(true);
    PlaySound(m_ArrivalSound);
  };
  // Only zero is told apart: ElevatorButton's -1 gives kDoorTime, as 5 would.
  SwitchFloor(floor, delay == 0 ? 0 : kDoorTime, {this, open_up});
  TryShowInterstitial();
}

void CameraControll::SwitchFloor(int floor, float delay, Callback on_arrive) {
  CharSelectionRefactor& strip = *App::Instance()->m_CharSelectionR;
  strip.EnableButton(true);
  if (strip.m_Opened) {
    strip.TogglePanel();
    // Replaces even a delay of 0.
    delay = kDoorTime;
  }
  // During a ride, the old floor is the earlier destination, not where the camera is.
  const int old_floor = std::exchange(m_CurrentFloor, NearestFloor(floor));
  on_arrive_ = std::move(on_arrive);
  // Floors are activated before loading, since Floor::OnActivated may swap their sprites for the
  // floor's own copies, and those are what LoadAheadOfRide should collect.
  ActivateFloorsBetween(old_floor, m_CurrentFloor);
  LoadAheadOfRide(old_floor);
  on_floor_change.Invoke();

  // Reads m_CurrentFloor when it runs, after the wait at the old floor.
  const Callback travel(this, [this] {
    MoveCamera(m_CurrentFloor, kTravelTime, {this, &CameraControll::Arrive});
  });
  // A change of destination skips the wait and travels from where the camera is. MoveCamera
  // replaces the tween's callback and on_arrive_ is already replaced, so only the last
  // destination's arrival runs.
  if (std::exchange(riding_, true)) {
    travel();
  } else {
    Inputs().ForceUpAll();
    Inputs().EnableInputs(false);
    // The camera normally rests at this height already, so this leg is a pause of `delay` seconds
    // for the doors.
    MoveCamera(old_floor, delay, travel);
  }
  MovePlatform(floor);
  UpdateFoorForElevatorObjects(floor);
}

void CameraControll::UpdateFoorForElevatorObjects(int floor) {
  for (const auto& rider : m_ElevatorCollider->GetComponentsInChildren<OrderedObject>())
    rider->SetFloor(floor);
}

Vec3 CameraControll::CameraPositionOn(int floor) const {
  // Puts the view's lower edge on the floor's: with the floor at y 10 and size 5, the camera goes
  // to 15. X is kept.
  return WithY(GetCameraPosition(), GetFloorRect(floor).y + m_Camera->orthographic_size);
}

Vec3 CameraControll::PlatformPositionOn(int floor) const {
  // Floors are evenly spaced by the height of floor 0 plus a slab: at a height of 9.5, floor 3
  // lies at 30.
  return WithY(m_ElevatorCollider->Owner().LocalPosition(), floor * (kSlabHeight + GetFloorRect(0).height));
}

/// Not only the new floor: a ride past a sleeping floor would show its bare walls on the way.
void CameraControll::ActivateFloorsBetween(int from, int to) {
  for (int floor = std::min(from, to); floor <= std::max(from, to); ++floor) ActivateCurrentFloor(floor);
}

// Expects m_CurrentFloor to be the destination already. The floors are listed from the lowest up,
// whichever way the ride goes; LoadInOrderSeen sorts out what comes into view first.
void CameraControll::LoadAheadOfRide(int from) const {
  std::vector<SceneObject*> floors;
  for (int floor = std::min(from, m_CurrentFloor); floor <= std::max(from, m_CurrentFloor); ++floor) {
    floors.push_back(&GetFloorObject(floor));
  }
  const Vec2 size = m_Camera->WorldRect().Size();
  const auto view = [&](int floor) { return Rect::FromCenter(Vec2(CameraPositionOn(floor)), size); };
  LoadInOrderSeen(floors, view(from), view(m_CurrentFloor));
}

void CameraControll::MoveCamera(int floor, float seconds, Callback then) {
  m_Tween->delay = 0;
  m_Tween->duration = seconds;
  m_Tween->onFinished = std::move(then);
  m_Tween->RestartTo(CameraPositionOn(floor));
}

// Not for use during a ride: the empty callback would replace the one that leads to Arrive, and
// input would stay off.
void CameraControll::Dip(float depth, float seconds) {
  MoveCamera(m_CurrentFloor, seconds, {});
  // After MoveCamera, which sets the target anew.
  m_Tween->to.y -= depth;
}

void CameraControll::MovePlatform(int floor) {
  m_ElevatorCollider->delay = kPlatformDelay;
  // Riders settle 0.9 seconds from now, 0.1 before the cabin starts to move.
  Invoke([this] { SettleRiders(); }, kPlatformDelay - kSettleTime);
  m_ElevatorCollider->RestartTo(PlatformPositionOn(floor));
}

/// A fall or a bounce runs in the world's coordinates, so a thing that is still at it would be left behind in
/// the shaft.
void CameraControll::SettleRiders() {
  for (const auto& fall : m_ElevatorCollider->GetComponentsInChildren<TweenPositionY>()) {
    if (fall) fall->SkipToEnd();
  }
}

void CameraControll::Arrive() {
  // Copied because EndRide clears it, and run last so that the callback finds the ride over and
  // input on.
  const Callback on_arrive = on_arrive_;
  EndRide();
  on_arrive();
}

void CameraControll::EndRide() {
  riding_ = false;
  on_arrive_ = {};
  Inputs().EnableInputs(true);
  DeactivateUnneededFloors();
  // Covers what has become a child of the cabin since the ride began.
  UpdateFoorForElevatorObjects(m_CurrentFloor);
}

}  // namespace game
