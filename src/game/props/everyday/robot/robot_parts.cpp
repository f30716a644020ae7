/*
 * Drives the robot's smaller parts: lights that follow a value, a button that changes tunes, and a
 * hose whose ring trails a springy nozzle. The lights and the ring are worked out afresh each
 * frame, while the button and the nozzle answer to presses.
 */
#include "game/props/everyday/robot/robot_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/scenery/show_only.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kValuePerBar = 0.2f;
constexpr float kNozzleGlideTime = 0.4f;

}  // namespace

std::vector<Handle<SceneObject>> NumberedChildren(const SceneObject& parent, const std::string& name,
                                                  int first) {
  std::vector<Handle<SceneObject>> children;
  children.reserve(static_cast<size_t>(std::max(parent.ChildCount(), 0)));
  // The numbers must run without a gap: with three children and `first` at 1 it looks for 1, 2 and
  // 3.
  for (int i = 0; i < parent.ChildCount(); ++i)
    children.push_back(parent.Find(name + std::to_string(first + i)));
  return children;
}

DEFINE_TYPE(RobotMusicBar) {
  FIELD(m_Value);
}

void RobotMusicBar::OnStart() {
  for (const auto& bar : NumberedChildren(Owner(), "Music", 0))
    m_Bars.push_back(bar->GetComponent<SpriteRenderer>());
}

void RobotMusicBar::OnFrame() {
  // At a value of 0.5 the bars at 0, 0.2 and 0.4 light up and the one at 0.6 stays dark; at 0 none
  // is lit.
  for (size_t i = 0; i < m_Bars.size(); ++i)
    m_Bars[i]->SetEnabled(static_cast<float>(i) * kValuePerBar < m_Value);
}

DEFINE_TYPE(RobotMusicChange) {
  FIELD(m_Sounds);
  FIELD(m_Sprites);
}

void RobotMusicChange::OnStart() {
  m_Source = GetComponent<AudioSource>();
  Base::OnStart();
}

void RobotMusicChange::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  // The first press brings tune 1, and tune 0 comes after the last. m_Sounds must not be empty, as
  // its size is the divisor.
  m_Index = (m_Index + 1) % static_cast<int>(m_Sounds.size());
  m_Source->SetClip(m_Sounds[m_Index]);
  m_Source->Play();
  ShowOnly(m_Sprites, m_Index);
}

DEFINE_TYPE(RobotSounds) {
  OPERATION(PlayShow);
  OPERATION(PlayHide);
}

DEFINE_TYPE(RobotVacum) {
  FIELD(m_Arm);
  FIELD(m_Vacum);
  FIELD(m_Radius);
  OPERATION(CalcRadius);
}

void RobotVacum::OnStart() {
  GravityObject& nozzle = *Owner().Parent()->Find("Robot_Vacum2/Robot_Vacum")->GetComponent<GravityObject>();
  // The nozzle has to stay under its arm: the robot finds it there by path, and GlideHome moves it
  // to its parent's origin.
  nozzle.m_CanChangeFloor = nozzle.m_CanChangeParent = false;
}

void RobotVacum::OnLateFrame() {
  const Vec2 nozzle = m_Vacum->Position();
  const Vec2 towards_arm = Normalized(Vec2(m_Arm->Position()) - nozzle);
  // If nozzle and arm coincide there is no direction to take, and the ring goes to the right of
  // the nozzle.
  SetPosition(WithZ(nozzle + m_Radius * (towards_arm == Vec2() ? Vec2(1, 0) : towards_arm), Position().z));
}

DEFINE_TYPE(RobotVacumSnap) {}

void RobotVacumSnap::GlideHome(SceneObject& nozzle) {
  TweenLocalPosition::Begin(nozzle, kNozzleGlideTime, {});
}

void RobotVacumSnap::ActionDown(Vec3 pointer) {
  // Stops a glide that is still under way, which would pull the nozzle from under the pointer.
  if (const auto glide = GetComponent<TweenLocalPosition>()) glide->SetEnabled(false);
  Base::ActionDown(pointer);
}

void RobotVacumSnap::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  GlideHome(Owner());
}

}  // namespace game
