/*
 * Prices goods that touch a shop register and lets its drawer hold banknotes. A tap on the
 * register or on the drawer ends in Cash::ActionClick, which flips the open flags of both
 * together. Goods start a timed scan on contact. A note gets a release event instead, so that
 * letting go of it over the open drawer stores it, and a later press on the stored note takes it
 * out again.
 */
#include "game/props/everyday/shop/cash.h"

#include <random>

#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "game/props/clinic/nursery/baby.h"
#include "game/props/everyday/robot/robot.h"
#include "game/world/characters/character.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kScanTime = 0.5f;
constexpr float kNoteGlideTime = 0.3f;

bool IsForSale(const SceneObject& thing) {
  return thing.GetComponent<GravityObject>() && !thing.GetComponent<Character>() &&
         !thing.GetComponent<Robot>() && !thing.GetComponent<Baby>();
}

/// From "0.09" to "8.89", and the same every time.
std::string PriceOf(const SceneObject& goods) {
  // The serial as seed ties the price to the object. The first digit is drawn in a statement of
  // its own, which fixes the order of the draws: 3 and then 7 give "3.79".
  std::mt19937_64 random(goods.Id().serial);
  std::uniform_int_distribution digit(0, 8);
  const int whole = digit(random);
  return fmt::format("{}.{}9", whole, digit(random));
}

Handle<GravityObject> NoteOf(const Collider& collider) {
  return collider.Owner().Tag() == "Money" ? collider.GetComponent<GravityObject>() : nullptr;
}

}  // namespace

DEFINE_TYPE(Cash) {
  FIELD(m_CashDrawer);
  FIELD(m_IsOpened);
}

void Cash::OnStart() {
  // The drawer's ActionClick relies on this link back to the register.
  m_CashDrawer->m_Cash = this;
  m_DrawerTween = m_CashDrawer->GetComponent<TweenLocalPosition>();
  m_ClosedPosition = m_DrawerTween->from;
  m_OpenedPosition = m_DrawerTween->to;
  if (const auto display = Owner().Find("Text")) m_Text = display->GetComponent<WorldText>();
  m_TriggerLight = Owner().Find("Light");
  Base::OnStart();
}

void Cash::ActionClick(Vec3 pointer) {
  m_CashDrawer->m_IsOpened = m_IsOpened = !m_IsOpened;
  ToggleDrawer(m_IsOpened);
  PlaySound(m_IsOpened ? CustomSoundType::CashOpen : CustomSoundType::CashClose);
  Base::ActionClick(pointer);
}

void Cash::ToggleDrawer(bool open) {
  m_DrawerTween->SetValue(open ? m_ClosedPosition : m_OpenedPosition);
  m_DrawerTween->RestartTo(open ? m_OpenedPosition : m_ClosedPosition);
}

void Cash::OnContactEnter(Collider& other) {
  if (!IsForSale(other.Owner())) return;
  m_Target = other.Owner();
  // A newcomer ends the scan in progress, so only the latest arrival gets its price.
  m_Routine.Stop();
  m_Routine = StartRoutine(DelayedBeep(m_Target));
}

void Cash::OnContactExit(Collider& other) {
  // If B has come over the scanner while A was still there, A's leaving must not cancel the scan
  // of B.
  if (m_Target == &other.Owner()) m_Target = nullptr;
}

Routine Cash::DelayedBeep(Handle<SceneObject> goods) {
  co_await Seconds(kScanTime);
  if (!m_Target) co_return;
  if (m_Text) m_Text->SetText(PriceOf(*goods));
  const bool is_held = goods->GetComponent<InteractableObject>()->m_Pressed;
  // Anything that stays for the scan time gets a price, but the flash and the beep also need it to
  // be held at that moment and the register to have been active for more than half a second.
  if (m_TriggerLight && is_held && Time::Now() - m_TimeEnabled > kScanTime) Flash();
}

void Cash::Flash() {
  TweenScale& beam = *m_TriggerLight->GetComponent<TweenScale>();
  beam.onFinished = {this, [this] { m_TriggerLight->SetActive(false); }};
  beam.Reset();
  beam.SetEnabled(true);
  m_TriggerLight->SetActive(true);
  PlaySound(CustomSoundType::CashBeep);
}

DEFINE_TYPE(CashDrawer) {
  FIELD(m_IsOpened);
}

void CashDrawer::OnStart() {
  m_TargetPosition = Owner().Find("Reference");
  Base::OnStart();
}

void CashDrawer::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  m_Cash->ActionClick(pointer);
}

void CashDrawer::OnContactEnter(Collider& other) {
  const Handle<GravityObject> note = NoteOf(other);
  if (note && m_IsOpened) note->AddEvent(ActionType::Up, Owner(), {this, [this, note] { Take(*note); }}, 1);
}

void CashDrawer::OnContactExit(Collider& other) {
  if (const Handle<GravityObject> note = NoteOf(other)) note->RemoveEvent(ActionType::Up, Owner());
}

void CashDrawer::Take(GravityObject& note) {
  // The drawer may have been shut since the note came over it, which is when this event was added.
  if (!m_IsOpened) return;
  Pin(note.Owner());
  MoveToDrawer(note.Owner());
  note.AddEvent(ActionType::Down, Owner(), {this, [this, taken = Handle(note.Owner())] { LetGoOf(*taken); }},
                1);
}

void CashDrawer::LetGoOf(SceneObject& note) {
  // The parent tells whether the drawer still has the note. Once it has been moved out, a second
  // call does nothing.
  if (note.Parent() != &Owner()) return;
  note.GetComponent<GravityObject>()->RemoveEvent(ActionType::Down, Owner());
  Unpin(note);
  MoveOutOfDrawer(note);
}

void CashDrawer::MoveToDrawer(SceneObject& note) {
  TweenTransform::Begin(note, kNoteGlideTime, m_TargetPosition);
  note.SetParent(Owner());
}

void CashDrawer::MoveOutOfDrawer(SceneObject& note) {
  // A blend that was kept would start from its first pose again.
  DestroyImmediate(note.GetComponent<TweenTransform>());
  TweenScale::Begin(note, kNoteGlideTime, Vec3(1));
  note.SetParent(nullptr);
}

}  // namespace game
