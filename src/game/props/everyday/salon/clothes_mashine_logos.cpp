/*
 * Swaps one logo for the next in two slides, one after the other, while the shirts behind them
 * move for as long as both take.
 */
#include "game/props/everyday/salon/clothes_mashine_logos.h"

#include "game/world/tweens/display_tweens.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kSlideDistance = 0.85f;
constexpr float kSlideTime = 0.14f;
constexpr float kPressedScale = 0.7f;
constexpr auto kLinear = UITweener::Method::Linear;

}  // namespace

DEFINE_TYPE(ClothesMashineLogos) {
  FIELD(m_Index);
}

void ClothesMashineLogos::OnStart() {
  m_Logos = Owner().Children();
  m_Shirts = Owner().Parent()->Find("Shirts");
}

void ClothesMashineLogos::SwitchLogo(int step) {
  // For a step of 1 the old logo leaves to 0.85 on the right, and the new one starts as far to the
  // left.
  const Vec3 way(kSlideDistance * step, 0, 0);
  const Handle<SceneObject> leaving = m_Logos.at(m_Index);
  TweenPosition::Begin(leaving, 0, kSlideTime, leaving->Position() + way, Position(),
                       {leaving, [leaving] { leaving->SetActive(false); }}, kLinear);

  const int count = static_cast<int>(m_Logos.size());
  // Adding the count keeps the index from going negative: from 0 of four logos, a step of -1 gives
  // 3.
  m_Index = (m_Index + step % count + count) % count;
  TweenUVOffset::Begin(m_Shirts, 2 * kSlideTime, step > 0 ? -1 : 1, 0);

  const Handle<SceneObject> coming = m_Logos[m_Index];
  coming->SetActive(true);
  // Set out at once, because its tween starts when the old logo has finished.
  coming->SetPosition(Position() - way);
  TweenPosition::Begin(coming, kSlideTime, kSlideTime, Position(), Position() - way, {}, kLinear);
}

DEFINE_TYPE(LogoArrow) {
  FIELD(logos);
  FIELD(step);
}

void LogoArrow::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  TweenScale::Begin(Owner(), 2 * kSlideTime, Vec3(kPressedScale), Vec3(1), Callback());
  logos->SwitchLogo(step);
}

}  // namespace game
