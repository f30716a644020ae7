/*
 * Runs the drip particles of a held dripper, the two shapes of a blood bag, and the flow between a
 * hung bag and a worn needle. `BloodTransfer` looks at the hook and the needle every frame: a new
 * bag goes through `Begin`, the same bag through `Flow`, and a missing bag or an unworn needle
 * through `Reset`. The direction is chosen once for each connection.
 */
#include "game/props/clinic/liquids/drips.h"

#include "engine/particles/particle_system.h"
#include "game/props/clinic/tethered/monitored_mounts.h"
#include "game/world/holders/snapper_holder.h"

namespace game {
namespace {

constexpr Color kBlood{1, 0, 0, 1};
/// Bags a second.
constexpr float kFlowRate = 0.15f;

}  // namespace

DEFINE_TYPE(DripLiquid) {
  FIELD(m_Dripping);
  FIELD(m_IsDripping);
}

void DripLiquid::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  if (m_Value > 0) m_Dripping->emission = true;
}

void DripLiquid::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  // Checked on each call, so that the drops stop when the level reaches 0 in the hand.
  m_Dripping->emission = m_IsDripping = m_Value > 0;
}

void DripLiquid::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Dripping->emission = false;
}

void DripLiquid::OnLiquidColor(Color color) {
  m_Dripping->start_color = color;
}

DEFINE_TYPE(BloodBag) {
  FIELD(m_StateUp);
  FIELD(m_StateDown);
}

void BloodBag::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  ChangeState(true);
}

void BloodBag::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // Read after the base has handled the release: a bag with a holder stays upright, and one
  // without slumps.
  ChangeState(static_cast<bool>(m_Parent));
}

void BloodBag::ChangeState(bool up) {
  m_StateUp->SetActive(up);
  m_StateDown->SetActive(!up);
}

DEFINE_TYPE(BloodTransfer) {
  FIELD(m_BagHolder);
}

void BloodTransfer::OnStart() {
  m_Needle = GetComponent<DripMount>();
}

void BloodTransfer::OnFrame() {
  const Handle<Snapper> hung = m_BagHolder->m_SnapObject;
  const Handle<LiquidContainer> bag =
      hung && m_Needle->m_IsMounted ? hung->GetComponent<LiquidContainer>() : nullptr;
  if (!bag) return Reset();
  if (bag != m_Bag) return Begin(*bag);
  // `m_Filled` latches the end of the flow, so the sound is stopped once and the bag is left alone
  // until it is reconnected.
  if (m_Filled || Flow()) return;
  m_Filled = true;
  SetSounding(false);
}

void BloodTransfer::Begin(LiquidContainer& bag) {
  m_Bag = bag;
  // A bag at 0 is filled and one at 0.2 is emptied. The choice must outlast this frame, or a
  // filling bag would turn to emptying as soon as it held something.
  m_ActionToDo = bag.m_Value > 0 ? BloodActions::Give : BloodActions::Take;
  m_Filled = false;
  SetSounding(true);
}

bool BloodTransfer::Flow() {
  const bool taking = m_ActionToDo == BloodActions::Take;
  if (taking ? m_Bag->m_Value >= 1 : m_Bag->m_Value <= 0) return false;
  if (taking) m_Bag->SetColor(kBlood);
  // At 0.15 a second, a whole bag takes about 6.7 seconds.
  m_Bag->SetWaterLevel((taking ? kFlowRate : -kFlowRate) * Time::Delta());
  return true;
}

void BloodTransfer::Reset() {
  m_ActionToDo = BloodActions::None;
  m_Bag = nullptr;
  m_Filled = false;
  SetSounding(false);
}

void BloodTransfer::SetSounding(bool sounding) {
  if (const auto sound = GetComponent<AudioSource>()) sounding ? sound->Play() : sound->Stop();
}

}  // namespace game
