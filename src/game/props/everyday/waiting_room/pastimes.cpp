/*
 * Switches pictures to match a state: the television between two objects, the magazine between
 * three sprites. TVToggle owns the on/off flag and tells the TVScreen on the same object, which
 * only shows what it is told.
 */
#include "game/props/everyday/waiting_room/pastimes.h"

#include "game/world/audio/play_on.h"
#include "game/world/scenery/show_only.h"

namespace game {

DEFINE_TYPE(TVScreen) {
  FIELD(m_On);
  FIELD(m_Off);
}

void TVScreen::Show(bool on) {
  m_On->SetActive(on);
  m_Off->SetActive(!on);
}

DEFINE_TYPE(TVToggle) {
  FIELD(m_On);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
}

void TVToggle::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void TVToggle::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // Flipped first, so sound and screen both follow the new state: from false, a release plays
  // m_SoundOn and calls TurnOn().
  m_On = !m_On;
  PlayOn(m_Audio, m_On ? m_SoundOn : m_SoundOff);
  TVScreen& screen = *GetComponent<TVScreen>();
  m_On ? screen.TurnOn() : screen.TurnOff();
}

DEFINE_TYPE(Magazine) {
  FIELD(m_Sprites);
}

void Magazine::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  EnableSprite(SpriteType::Picked);
}

void Magazine::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // m_IsMounted is read after the base class has dealt with the release.
  EnableSprite(m_IsMounted ? SpriteType::Mounted : SpriteType::Ground);
}

void Magazine::ResetVisual(CharacterTrigger& trigger) {
  Base::ResetVisual(trigger);
  EnableSprite(SpriteType::Ground);
}

void Magazine::EnableSprite(SpriteType type) {
  // The enum's value is the index, so m_Sprites must be authored in the order Ground, Picked,
  // Mounted (0, 1, 2).
  ShowOnly(m_Sprites, static_cast<int>(type));
}

}  // namespace game
