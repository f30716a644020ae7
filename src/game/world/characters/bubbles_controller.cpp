/*
 * Keeps a record for each registered patient and shows, moves and removes its bubble. Requests
 * only find a record and mark it; OnFrame hides the bubble once it is both released and shown long
 * enough.
 */
#include "game/world/characters/bubbles_controller.h"

#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kGrowTime = 0.7f;
constexpr float kLeastShowTime = 0.8f;
constexpr float kShrinkTime = 0.4f;

}  // namespace

DEFINE_TYPE(BubblesController) {
  FIELD(m_Bubbles);
  FIELD(m_Offset);
  FIELD(m_Animation);
}

void BubblesController::RegisterSickCharacter(Character& patient, ConditionType condition) {
  // Nothing checks for an earlier record: after a second registration, lookups still find the
  // first.
  m_Characters.push_back({patient, condition, patient.Owner().Find(rig::kHead), nullptr});
}

void BubblesController::UnregisterCharacter(const Character& patient) {
  SickCharacter* record = GetSickCharacter(patient);
  if (!record) return;
  HideBubble(*record);
  // The record may go while its bubble still shrinks, since the tween's callback keeps its own
  // handle.
  m_Characters.erase(m_Characters.begin() + (record - m_Characters.data()));
}

void BubblesController::RequestShowBubble(const Character& patient) {
  if (SickCharacter* record = GetSickCharacter(patient); record && patient.IsSick()) ShowBubble(*record);
}

void BubblesController::RequestHideBubble(const Character& patient) {
  if (SickCharacter* record = GetSickCharacter(patient)) record->m_Pressed = false;
}

BubblesController::SickCharacter* BubblesController::GetSickCharacter(const Character& patient) {
  const auto found = std::ranges::find_if(
      m_Characters, [&](const SickCharacter& record) { return record.m_Character == &patient; });
  return found == m_Characters.end() ? nullptr : &*found;
}

void BubblesController::ShowBubble(SickCharacter& record) {
  record.m_Pressed = record.m_ShowingBubble = true;
  // Counted from the press, not the release: pressed at 10 and released at 10.3, the bubble stays
  // until 10.8; released at 12, it goes on the next frame.
  record.m_TimePressed = Time::Now();
  if (!record.m_Bubble) {
    record.m_Bubble =
        Instantiate(*m_Bubbles.at(record.m_SickType), record.m_HeadTransform->Position() + m_Offset);
    // A new bubble grows from nothing, while one caught shrinking grows again from its present
    // size.
    record.m_Bubble->SetLocalScale({});
  }
  TweenScale::Begin(record.m_Bubble, kGrowTime, Vec3(1), record.m_Bubble->LocalScale(), m_Animation);
}

void BubblesController::HideBubble(SickCharacter& record) {
  record.m_ShowingBubble = false;
  record.m_TimePressed = 0;
  if (const Handle<SceneObject> bubble = record.m_Bubble) {
    TweenScale::Begin(bubble, kShrinkTime, Vec3(), {bubble, [bubble] { Destroy(bubble); }});
  }
}

void BubblesController::OnFrame() {
  for (SickCharacter& record : m_Characters) {
    // A bubble that is shrinking away is no longer moved with the head.
    if (!record.m_ShowingBubble) continue;
    if (!record.m_Pressed && Time::Now() - record.m_TimePressed > kLeastShowTime) HideBubble(record);
    if (record.m_Bubble && record.m_HeadTransform)
      record.m_Bubble->SetPosition(record.m_HeadTransform->Position() + m_Offset);
  }
}

}  // namespace game
