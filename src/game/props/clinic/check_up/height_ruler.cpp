/*
 * Turns the bar's place between its drag limits into the number on show, with a rubbing sound
 * while it is held, and lets the board play its tween and sound when the place under the bar is
 * empty.
 */
#include "game/props/clinic/check_up/height_ruler.h"

#include <fmt/format.h>

#include "engine/text/world_text.h"
#include "game/world/tweens/ui_tweener.h"

namespace game {

DEFINE_TYPE(HeightRuler) {
  FIELD(m_HeightValue);
  FIELD(m_Text);
}

void HeightRuler::OnStart() {
  Base::OnStart();
  CalcHeight();
  m_Audio = GetComponent<AudioSource>();
}

void HeightRuler::CalcHeight() {
  constexpr float kTallest = 2;
  // With limits of 1 and 5, a bar at 2 is a quarter of the way up and reads 0.50.
  m_HeightValue = kTallest * InverseLerp(m_MinXY.y, m_MaxXY.y, Position().y);
  m_Text->SetText(fmt::format("{:.2f}", m_HeightValue));
}

void HeightRuler::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Audio->SetEnabled(true);
}

void HeightRuler::ActionStay(Vec3 pointer) {
  // The base goes first, so that the reading and the noise use the position it leaves behind.
  Base::ActionStay(pointer);
  CalcHeight();
  noise_.Follow(Position(), *m_Audio);
}

void HeightRuler::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Audio->SetEnabled(false);
}

DEFINE_TYPE(HeightRulerSnapper) {
  FIELD(m_HeightTop);
}

void HeightRulerSnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  m_CharacterTop = thing.Owner().Find("HeightTop");
}

DEFINE_TYPE(HeightBarInteraction) {
  FIELD(m_HeightSnapper);
  FIELD(m_Tween);
}

void HeightBarInteraction::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (m_HeightSnapper->m_HoldingObject) return;
  if (m_Tween) {
    // Rewound first, so that a press during the last run starts it over.
    m_Tween->Reset();
    m_Tween->Play(true);
  }
  GetComponent<AudioSource>()->Play();
}

}  // namespace game
