/*
 * Moves a character with the finger, between the strip and the world, and swings its body
 * according to the recent strokes. A press puts its parts on the pressed layer, each held frame
 * computes a target through the strip's or the world's rules, and the release restores the layers
 * and fades the swing out. m_InGUI selects the camera and the rules, while m_MovedToGame says
 * whether the character already follows the finger. The swing is driven by ProcessDragging while
 * following and by a fade routine at the start and end, and both write through ShowSwing.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/characters/bubbles_controller.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/input/input_process.h"
#include "game/world/strip/char_selection_refactor.h"
#include "library/functional/log.h"

namespace game {
namespace {

// Scene layers
constexpr int kDefaultLayer = 0, kRestingLayer = 14, kPressedLayer = 21, kKeptLayer = 22;

/// How far a character must be pulled upwards before it leaves its slot in the strip.
constexpr float kPullFromSlot = 0.1f;
constexpr float kPowerPerPixel = 1.5f;

CharSelectionRefactor& Strip() {
  return *App::Instance()->m_CharSelectionR;
}

/// One axis of the swing, which follows quick strokes more eagerly than slow ones.
float FollowFinger(float power, RecentMotion& samples, float pixels) {
  // At 1.5 per pixel a stroke of one pixel is already clamped to 1 and moves the power by up to 5
  // per second. A stroke of 0.1 pixels gives 0.15 and moves it by up to 2 per second.
  const float sample = Clamp(kPowerPerPixel * pixels, -1, 1);
  samples.Add(sample);
  return MoveTowards(power, samples.Average(), (std::abs(sample) > 0.3f ? 5 : 2) * Time::Delta());
}

}  // namespace

void Character::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  App::Instance()->m_BubblesController->RequestShowBubble(*this);
  SetLayerRecursively(Owner(), kPressedLayer);
  RecalculateAnimator(true);
  m_MovedToGame = !m_InGUI;
  // A fade left over from the last release would pull the layer weight to 0 while ProcessDragging
  // pulls it to 1.
  drag_fade_.Stop();
  if (m_InGUI) {
    m_StartDragOffset = WithZ(Strip().m_Camera->ScreenToWorld(pointer) - Position(), 0);
    FadeDragLayer(1);
  }
  m_CanChangeFloor = !IsLimited();
}

void Character::ActionStay(Vec3 pointer) {
  if (!m_CanDrag) return;
  // The target comes first because either call may move the character between strip and world, and
  // DragInStrip may set m_MovedToGame, which is tested next.
  const Vec3 target = m_InGUI ? DragInStrip(pointer) : DragInWorld(pointer);
  if (m_MovedToGame) {
    // Until it follows the finger, a character stays in its slot: a target 0.08 above it is
    // ignored, one 0.12 above frees it. From then on it follows in every direction, even while
    // still in the strip.
    ProcessDragging();
  } else if (target.y - Position().y <= kPullFromSlot) {
    return;
  }
  m_MovedToGame = true;
  SetPosition(m_CanOrderWhileDragging ? GetOrdered(target, ZLayer::Selected) : target);
}

void Character::ActionUp(Vec3 pointer) {
  App::Instance()->m_BubblesController->RequestHideBubble(*this);
  FadeDragLayer(0);
  SetLayerRecursively(Owner(), kRestingLayer);
  // The pass above has put these parts on the resting layer too, so they get their kept layer back
  // afterwards. The exchange empties the list for the next press.
  for (const Handle<SceneObject>& part : std::exchange(m_MountObjects, {})) {
    part ? part->SetLayer(kKeptLayer) : Log::Error("ActionUp missing mount in array");
  }
  // One that was only lifted a little must find its way back into its slot.
  if (m_InGUI) Strip().m_NeedToMakeSpace = true;
  Base::ActionUp(pointer);
}

Vec3 Character::DragTarget(Vec3 pointer) const {
  if (!m_InGUI) return WithZ(PointerToWorld(pointer) - m_StartDragOffset, Position().z);
  return WithZ(Strip().m_Camera->ScreenToWorld(pointer) - m_StartDragOffset, Strip().LiftedDepth());
}

bool Character::HasFeetInStrip(Vec3 position) const {
  return App::Instance()->m_Inputs->IsInGUIArea(position + m_Bottom().m_Center, m_InGUI);
}

Vec3 Character::DragInStrip(Vec3 pointer) {
  if (Strip().m_Opened && !HasFeetInStrip(DragTarget(pointer))) {
    Strip().MoveCharactersToGame(*this);
    m_MovedToGame = true;
  }
  // DragTarget chooses its camera by m_InGUI, so it is asked again after the move instead of
  // reusing the earlier result.
  return DragTarget(pointer);
}

Vec3 Character::DragInWorld(Vec3 pointer) {
  MovingObject::ActionStay(pointer);
  const Vec3 target = GetRadiusLimitPosition(GetBoarderLimitPosition(DragTarget(pointer)));
  // The feet are tested at the limited target, not at the finger, so a character held back by its
  // limits does not enter the strip.
  if (!Strip().m_Opened || IsLimited() || m_LimitBorder || !HasFeetInStrip(target)) return target;
  Strip().MoveCharacterToGUI(*this);
  Strip().FindPosition();
  return DragTarget(pointer);
}

void Character::ProcessDragging() {
  if (!m_Animator) return;
  // The swing is left alone while another pose is settled on the pose layer, but goes on during a
  // transition.
  if (m_Animator->CurrentState(rig::kPoseLayer) != "Idle" && !m_Animator->IsInTransition(rig::kPoseLayer))
    return;
  const std::span<const Touch> touches = Input::Touches();
  // Without touches the stroke counts as zero, which lets the averages and the swing die down.
  const Vec2 moved = touches.empty() ? Vec2() : touches[App::Instance()->m_Inputs->GetDraggID(Owner())].delta;
  m_AnimationDragPower.x = FollowFinger(m_AnimationDragPower.x, m_HorizontalValues, moved.x);
  m_AnimationDragPower.y = FollowFinger(m_AnimationDragPower.y, m_VertivalValues, moved.y);
  ShowSwing(1);
}

void Character::ShowSwing(float towards_weight) {
  m_DragLayerWeight = MoveTowards(m_DragLayerWeight, towards_weight, 5 * Time::Delta());
  m_Animator->SetLayerWeight(rig::kDragLayer, m_DragLayerWeight);
  m_Animator->SetFloat("DragPowerHorizontal", m_AnimationDragPower.x);
  m_Animator->SetFloat("DragPowerVertical", m_AnimationDragPower.y);
}

void Character::FadeDragLayer(float weight) {
  drag_fade_.Stop();
  if (m_Animator) drag_fade_ = StartRoutine(MoveToLayerWeight(weight));
}

Routine Character::MoveToLayerWeight(float weight) {
  m_HorizontalValues.Fill(0);
  m_VertivalValues.Fill(0);
  m_DragLayerWeight = m_Animator->LayerWeight(rig::kDragLayer);
  // The exact comparison relies on MoveTowards stopping on the target itself. At 5 per second a
  // full layer fades out in 0.2 seconds.
  while (m_DragLayerWeight != weight) {
    m_AnimationDragPower = MoveTowards(m_AnimationDragPower, Vec2(), 3 * Time::Delta());
    ShowSwing(weight);
    co_await NextFrame();
  }
  co_await NextFrame();
  RecalculateAnimator(false);
}

void Character::SetLayerRecursively(Handle<SceneObject> object, int layer) {
  if (!object) return;
  const int old = object->Layer();
  // A kept part goes from layer 22 to 21 on the press and to 14 on the release, so it must be
  // noted here, before its layer is lost. Parts on layers outside the four tested keep theirs, but
  // their children are still visited.
  if (old == kKeptLayer && layer == kPressedLayer) m_MountObjects.push_back(object);
  if (old == kDefaultLayer || old == kRestingLayer || old == kPressedLayer || old == kKeptLayer)
    object->SetLayer(layer);
  for (const Handle<SceneObject>& child : object->Children()) SetLayerRecursively(child, layer);
}

}  // namespace game
