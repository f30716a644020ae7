/*
 * Runs the robot's functions, one at a time, as an arrow press, the start or a change of floor
 * chooses them. m_NextState holds the choice and m_CurrentState what is in force, so the old
 * function is switched off before the new one is applied. The screen's icon and the face catch up
 * afterwards, through tweens and a delayed routine. Each frame also checks whether the mask is
 * worn and lets the robot follow and lean.
 */
#include "game/props/everyday/robot/robot.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/app_wide.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/everyday/robot/robot_parts.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/mounts/limited_position_mount.h"
#include "game/world/scenery/show_only.h"
#include "game/world/tweens/color_tweens.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

/// The functions. Each is also a bool of the body's animator.
constexpr std::array<std::string_view, 7> kAnimationStates{"Idle",    "Clothes", "Vacum", "HearBeat",
                                                           "AirMask", "Music",   "Follow"};
// Indexes into kAnimationStates; the faces, their colours and the sounds are looked up by the same
// numbers, so their lists must keep this order.
constexpr int kIdle = 0, kVacuum = 2, kFollow = 6;

constexpr std::string_view kMaskPath =
    "AirMask/Arm1/Robot_AirMask1/Robot_AirMask2/Robot_AirMask3/Robot_AirMask4/Breath/BreathMask";
constexpr std::string_view kNozzlePath = "VacumCleaner/Arm1/Robot_Vacum/Robot_Vacum2/Robot_Vacum";

// Longer than kFaceDelay, so the face due after one press has appeared before the next press is
// accepted.
constexpr float kButtonPause = 1.5f;
constexpr float kFaceDelay = 1.3f, kFaceTintTime = 0.5f;
constexpr float kIconTravel = 0.85f, kIconSlideTime = 0.3f, kIconDelay = 0.5f;

// FloorChange is static and finds its robot here; the robot that started last takes the place.
struct LastRobot {
  Handle<Robot> m_Instance;
};

// In C++ the remainder of a negative number is not positive, hence the added size: with seven
// entries, -1 gives -1, then 6, and 7 gives 0.
int Wrap(int index, size_t count) {
  const int size = static_cast<int>(count);
  return (index % size + size) % size;
}

}  // namespace

DEFINE_TYPE(Robot) {
  FIELD(m_WheelsMaterial);
  FIELD(m_IsFollowingValue);
  FIELD(m_FloorPaths);
  FIELD(m_FollowSpeed);
  FIELD(m_CurrentState);
  FIELD(m_NextState);
  FIELD(m_Colors);
  FIELD(m_Sound);
}

void Robot::OnStart() {
  Base::OnStart();
  AppWide<LastRobot>().m_Instance = this;
  m_CameraControll().on_floor_change.Add(this, [] { FloorChange(); });
  // Comes before SwitchToFollow, which needs the animator, icons, faces and ride sound that are
  // found here.
  FindParts();
  InitPosition();
  SwitchToFollow();
}

void Robot::FindParts() {
  m_Body = Owner().Find("Robot_Body");
  m_FaceColor = m_Body->Find("Robot_Head/Robot_FaceColor");
  m_Animator = m_Body->GetComponent<Animator>();
  m_BreathMask = m_Body->Find(kMaskPath)->GetComponent<BreathMaskCar>();
  m_RideSound = GetComponent<AudioSource>();
  m_IconObjs = NumberedChildren(*m_Body->Find("Icons"), "Robot_Icon", 1);
  for (const auto& face : NumberedChildren(*m_Body->Find("Robot_Head/Robot_Face"), "Robot_Smile", 1))
    m_FaceObjs.push_back(face->GetComponent<SpriteRenderer>());

  const auto bind = [this](std::string_view button, Callback action) {
    Owner().Find(button)->GetComponent<InteractableObject>()->AddEvent(ActionType::Down, Owner(), action, 1);
  };
  bind("NextFunction", {this, &Robot::NextFunction});
  bind("PrevFunction", {this, &Robot::PrevFunction});
}

/// While its floor was hidden, the animator forgot the function and a change of face was cut short.
void Robot::OnActivated() {
  // Without an animator FindParts has not run yet, and there is nothing to restore.
  if (!m_Animator) return;
  ApplyFunction();
  // ApplyFunction has just copied m_NextState, so this is the newest choice even if its delayed
  // face never came.
  ShowFace(m_CurrentState);
}

void Robot::OnFrame() {
  TetherToMask();
  ProcessFollow();
  ProcessLean();
}

void Robot::SetFloor(int floor) {
  for (const auto& part : GetComponentsInChildren<OrderedObject>(Inactive::Include)) part->m_PFloor = floor;
}

void Robot::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  TetherToMask();
}

void Robot::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // Starts again from the way point nearest to the camera, so a robot that was put down does not
  // roll off until the view moves on.
  WaitHere();
}

void Robot::TetherToMask() {
  const bool worn = m_BreathMask->m_IsMounted;
  // Stores the new state and compares the old one, so LimitRadius is called when the mask is put
  // on or taken off, and not on each frame.
  if (std::exchange(m_LimitRadius, worn) != worn) LimitRadius(worn);
}

void Robot::FloorChange() {
  const Handle<Robot> robot = AppWide<LastRobot>().m_Instance;
  if (!robot || !robot->Owner().IsActiveInHierarchy()) return;
  // Needs the old m_CurrentState, which ApplyFunction overwrites below; SwitchFace in turn reads
  // the m_NextState set before it.
  robot->DisableFunction();
  robot->m_NextState = kIdle;
  robot->SwitchFace(false);
  robot->ApplyFunction();
  robot->ResetLogo();
}

bool Robot::CanChangeFunction() const {
  return Time::Now() - m_ButtonPressedTime > kButtonPause;
}

void Robot::StepFunction(int step) {
  if (!CanChangeFunction()) return;
  m_ButtonPressedTime = Time::Now();
  PlaySound(CustomSoundType::RobotClick);
  ChangeFunction(Wrap(m_NextState + step, kAnimationStates.size()), step, true);
}

void Robot::SwitchToFollow() {
  // The icon index starts at 0, so one step back wraps round to the last icon, just as Follow is
  // the last function.
  ChangeFunction(kFollow, -1, false);
}

void Robot::ChangeFunction(int next, int logo_step, bool use_sound) {
  m_NextState = next;
  SwitchLogo(logo_step);
  SwitchFace(use_sound);
  DisableFunction();
  ApplyFunction();
}

void Robot::ApplyFunction() {
  m_CurrentState = m_NextState;
  m_Animator->SetBool(kAnimationStates.at(m_CurrentState), true);
  // The other functions are left to the animator; following also needs its flag, its sound and a
  // way point to start from.
  if (m_CurrentState != kFollow) return;
  m_IsFollowingValue = true;
  SetRiding(false);
  m_RideSound->Play();
  WaitHere();
}

void Robot::DisableFunction() {
  m_Animator->SetBool(kAnimationStates.at(m_CurrentState), false);
  m_IsFollowingValue = false;
  m_RideSound->Stop();
  if (m_CurrentState == kVacuum) RobotVacumSnap::GlideHome(*m_Body->Find(kNozzlePath));
  TakeMaskBack();
}

void Robot::TakeMaskBack() {
  // Runs whenever a function ends, and does nothing if no one has the mask. The local handle keeps
  // the wearer at hand for the later steps, whatever the release does to m_Trigger.
  const Handle<CharacterTrigger> trigger = m_BreathMask->m_Trigger;
  if (!trigger) return;
  trigger->RemoveCurrentMount(nullptr, true);
  trigger->ReleaseObject(m_BreathMask, false);
  trigger->m_Parent->PlayFacialExpressionFast(ExpressionType::Neutral);
  m_BreathMask->RemoveAllEvents(ActionType::Down);
  m_BreathMask->RemoveAllEvents(ActionType::Up);
  trigger->m_MountedObject = nullptr;
  m_BreathMask->ActionUp(WithZ(Input::PointerPosition(), 0));
}

void Robot::SwitchLogo(int step) {
  // Both icons move the same way: for a step of 1 the old one leaves to 0.85 and the new one comes
  // in from -0.85.
  const float travel = kIconTravel * static_cast<float>(step);
  SlideIcons(Wrap(m_Index + step, m_IconObjs.size()), travel, -travel);
}

void Robot::ResetLogo() {
  SlideIcons(kIdle, kIconTravel, kIconTravel);
}

void Robot::SlideIcons(int next, float out_to, float in_from) {
  constexpr auto kLinear = UITweener::Method::Linear;
  // The exchange makes `next` the current index and yields the old one in the same step.
  const Handle<SceneObject> leaving = m_IconObjs.at(std::exchange(m_Index, next));
  const Callback hide(leaving, [leaving] { leaving->SetActive(false); });
  TweenLocalPosition::Begin(leaving, kIconSlideTime, 0, {}, {out_to, 0, 0}, hide, kLinear);

  const Handle<SceneObject> coming = m_IconObjs.at(next);
  coming->SetActive(true);
  // Placed at its starting point at once, because its tween waits 0.5 seconds; the old icon is
  // gone after 0.3.
  coming->SetLocalPosition({in_from, 0, 0});
  TweenLocalPosition::Begin(coming, kIconSlideTime, kIconDelay, {in_from, 0, 0}, {}, {}, kLinear);
}

void Robot::SwitchFace(bool useSound) {
  // The function is passed by value now, so a later change of m_NextState does not alter the face
  // this routine will show.
  StartRoutine(ShowFaceSoon(m_NextState, useSound));
}

Routine Robot::ShowFaceSoon(int function, bool use_sound) {
  co_await Seconds(kFaceDelay);
  if (use_sound) PlaySound(m_Sound.at(function));
  ShowFace(function);
}

void Robot::ShowFace(int function) {
  ShowOnly(m_FaceObjs, function);
  TweenSpriteColor::Begin(m_FaceColor, kFaceTintTime, m_Colors.at(function));
}

}  // namespace game
