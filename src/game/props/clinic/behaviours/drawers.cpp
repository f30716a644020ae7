/*
 * Each component here turns a tap or press into a change between two states, flips its own flag,
 * and picks the sound from the new value. The movement is left to a tween or an animator. Those
 * with an animator also send it their state again in OnActivated, since the flag outlives what the
 * animator remembers.
 */
#include "game/props/clinic/behaviours/drawers.h"

namespace game {

DEFINE_TYPE(Drawer) {
  FIELD(m_OpenSound);
  FIELD(m_CloseSound);
  FIELD(m_Source);
  FIELD(m_OpenPosition);
  FIELD(m_IsOpened);
}

void Drawer::OnStart() {
  Base::OnStart();
  if (!m_Source) m_Source = GetComponent<AudioSource>();
  m_DrawerTween = GetComponent<TweenLocalPosition>();
  m_StartPosition = Owner().LocalPosition();
}

void Drawer::ActionClick(Vec3 pointer) {
  // Flipped first, because both the movement and the sound below go by the new state.
  m_IsOpened = !m_IsOpened;
  ToggleDrawer(m_IsOpened);
  Base::ActionClick(pointer);
  PlayOn(m_Source, m_IsOpened ? m_OpenSound : m_CloseSound);
}

void Drawer::ToggleDrawer(bool opened) {
  // Shown before the drawer moves, so that they are seen sliding out with it. Closing hides them
  // only at the end of the tween.
  if (opened) Contents().SetActive(true);
  // Opening clears the callback, so a drawer tapped again while closing doesn't lose its contents
  // when the tween ends.
  m_DrawerTween->onFinished = opened ? Callback() : Callback(this, &Drawer::HideContents);
  RunBetween(*m_DrawerTween, m_StartPosition, m_OpenPosition, opened);
}

void Drawer::HideContents() {
  m_DrawerTween->onFinished = {};
  ShutWithoutTrapping(Contents(), [this] { Contents().SetActive(false); });
}

DEFINE_TYPE(DrawerOpen) {
  FIELD(m_Collider);
  FIELD(m_InnerHolder);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
  FIELD(m_Audio);
  FIELD(m_Open);
}

void DrawerOpen::OnStart() {
  Base::OnStart();
  if (!m_Audio) m_Audio = GetComponent<AudioSource>();
}

void DrawerOpen::OnActivated() {
  // The trigger carries no direction, so it is fired only for an open drawer, to move the animator
  // on from its shut state.
  if (m_Open) Animate();
}

void DrawerOpen::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  Animate();
  m_Open = !m_Open;
  PlayOn(m_Audio, m_Open ? m_SoundOn : m_SoundOff);
  // What lies in the drawer has its collider on only while the drawer is open.
  m_InnerHolder->SetEnabled(m_Open);
}

void DrawerOpen::Animate() {
  GetComponent<Animator>()->SetTrigger("Change");
}

DEFINE_TYPE(Curtains) {
  FIELD(m_OpenSound);
  FIELD(m_CloseSound);
  FIELD(m_ShrinkedScale);
  FIELD(m_IsShrinked);
}

void Curtains::OnStart() {
  Base::OnStart();
  m_Tween = GetComponent<TweenScale>();
}

void Curtains::ActionClick(Vec3 pointer) {
  m_IsShrinked = !m_IsShrinked;
  ToggleScale(m_IsShrinked);
  Base::ActionClick(pointer);
  PlaySound(m_IsShrinked ? m_OpenSound : m_CloseSound);
}

void Curtains::ToggleScale(bool gathered) {
  // Spread is always scale 1, whatever scale the object had at the start.
  RunBetween(*m_Tween, Vec3(1), m_ShrinkedScale, gathered);
}

DEFINE_TYPE(Curtains2) {
  FIELD(m_StateName);
  FIELD(m_OpenSound);
  FIELD(m_CloseSound);
  FIELD(m_StateActive);
}

void Curtains2::OnStart() {
  Base::OnStart();
  m_Animator = GetComponent<Animator>();
}

void Curtains2::OnActivated() {
  // The animator forgets its parameters while the floor is away.
  if (m_StateActive) GetComponent<Animator>()->SetBool(m_StateName, true);
}

void Curtains2::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_StateActive = !m_StateActive;
  m_Animator->SetBool(m_StateName, m_StateActive);
  PlaySound(m_StateActive ? m_OpenSound : m_CloseSound);
}

}  // namespace game
