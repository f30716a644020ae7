/*
 * Moves clinic scenery without the player. The clock runs a routine that sleeps between updates,
 * the balloon, cloud and flash restart a tween when their operation is called, and the scrolling
 * and scanning parts work out their pose or texture offset every frame. Each of these keeps its
 * own state and does not depend on the others.
 */
#include "game/props/clinic/behaviours/ambient.h"

#include "engine/math/random.h"
#include "engine/platform/calendar.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

namespace {

void Replay(UITweener& tween) {
  tween.Reset();
  tween.SetEnabled(true);
}

}  // namespace

DEFINE_TYPE(Clock) {
  FIELD(m_hours);
  FIELD(m_minutes);
  FIELD(m_Numbers);
  FIELD(m_Hours);
  FIELD(m_Minutes);
}

void Clock::OnActivated() {
  // Activation can happen again, and without this each one would add another endless `KeepTime`.
  StopAllRoutines();
  StartRoutine(KeepTime());
}

Routine Clock::KeepTime() {
  while (true) {
    const auto seconds = Calendar::TimeOfDay().count();
    if (m_Numbers) {
      // Whole-number division drops the rest: 49530 seconds give 13 hours, and 825 minutes, of
      // which % 60 leaves 45.
      m_Hours->SetText(fmt::format("{:02}", seconds / 3600));
      m_Minutes->SetText(fmt::format("{:02}", seconds / 60 % 60));
    } else {
      // The float factor comes first, so the hands move smoothly between marks. At 49530 seconds
      // the hour hand stands at -412.75 degrees, one full turn and 52.75 more.
      m_hours->SetLocalEuler({0, 0, -m_hoursToDegrees * seconds / 3600});
      m_minutes->SetLocalEuler({0, 0, -m_minutesToDegrees * seconds / 60});
    }
    co_await Seconds(30);
  }
}

DEFINE_TYPE(BaloonRestart) {
  OPERATION(ReplayTween);
}

void BaloonRestart::ReplayTween() {
  TweenLocalPosition& rise = *GetComponent<TweenLocalPosition>();
  rise.delay = static_cast<float>(Random::Range(30, 50));
  Replay(rise);
}

DEFINE_TYPE(CloudsTween) {
  FIELD(m_nextFrom);
  FIELD(m_nextTo);
  FIELD(m_minTime);
  FIELD(m_maxTime);
  OPERATION(RandomizeTween);
}

void CloudsTween::RandomizeTween() {
  TweenLocalPosition& drift = *GetComponent<TweenLocalPosition>();
  // The first trip uses the ends set on the tween itself; from the first call on, these two
  // replace them.
  drift.from = m_nextFrom;
  drift.to = m_nextTo;
  drift.duration = Random::Range(m_minTime, m_maxTime);
  Replay(drift);
}

DEFINE_TYPE(BlitzEffect) {
  OPERATION(Blitz);
}

void BlitzEffect::OnStart() {
  m_Tween = Owner().Find("White")->GetComponent<TweenTextColor>();
}

void BlitzEffect::Blitz() {
  m_Tween->Owner().SetActive(true);
  Replay(*m_Tween);
}

DEFINE_TYPE(ScanMonitorLines) {
  FIELD(m_Value);
  FIELD(m_StartingValue);
  FIELD(m_RotateValue);
  FIELD(m_RotateStartingValue);
  FIELD(m_MinPos);
  FIELD(m_MaxPos);
}

void ScanMonitorLines::OnFrame() {
  // Only the fraction of the sum counts: 0.75 + 0.5 gives 0.25, so a turn of 90 degrees.
  Owner().SetLocalEuler({0, 0, 360 * Repeat(m_RotateValue + m_RotateStartingValue, 1)});
  Owner().SetLocalPosition(Lerp(m_MinPos, m_MaxPos, Repeat(m_Value + m_StartingValue, 1)));
}

DEFINE_TYPE(MaterialOffsetAnimation) {
  FIELD(m_XSpeed);
  FIELD(m_YSpeed);
}

void MaterialOffsetAnimation::OnStart() {
  m_Material = GetComponent<Renderer>()->OwnMaterial();
  offset = m_Material->offset;
}

void MaterialOffsetAnimation::OnFrame() {
  offset += Vec2(m_XSpeed, m_YSpeed) * Time::Delta();
  // `offset` runs on unwrapped, and the material gets its fraction. `fmod` keeps the sign, so
  // -1.25 becomes -0.25.
  m_Material->offset = {std::fmod(offset.x, 1.f), std::fmod(offset.y, 1.f)};
}

DEFINE_TYPE(MoveUV) {
  FIELD(m_MoveDirection);
  FIELD(m_Speed);
}

void MoveUV::OnStart() {
  m_Material = GetComponent<Renderer>()->SharedMaterial();
}

void MoveUV::OnFrame() {
  m_Offset = std::fmod(m_Offset + Time::Delta() * m_Speed, 1.f);
  // The whole offset is overwritten, so the other axis goes to 0 and whatever the material had
  // before is lost.
  m_Material->offset = m_MoveDirection == Direction::U ? Vec2(m_Offset, 0) : Vec2(0, m_Offset);
}

DEFINE_TYPE(DeactivateAfterDelay) {
  FIELD(m_Delay);
}

void DeactivateAfterDelay::OnStart() {
  Invoke([this] { Owner().SetActive(false); }, m_Delay);
}

DEFINE_TYPE(DestroyAfterDelay) {
  FIELD(m_Delay);
}

}  // namespace game
