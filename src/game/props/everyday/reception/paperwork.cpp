/*
 * Covers a printer, a pen and a holder that swallows sheets. Printer runs a timed routine that
 * sweeps a light and then puts out a copy of its reference sheet. Pen lowers the alpha of a
 * sheet's "Mask" material as it moves across it. DocSnapper carries that alpha over from the sheet
 * it swallows to its own mask, so the marks outlive the sheet.
 */
#include "game/props/everyday/reception/paperwork.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/props/clinic/behaviours/dispensers.h"
#include "game/world/gravity/gravity_manager.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/objects/limited_supply.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr int kMostSheets = 10;
constexpr float kSweepTime = 2;
constexpr float kShortestStroke = 0.05f;
constexpr float kFadePerSecond = 0.5f;
constexpr float kSwallowTime = 0.4f;

// Gives null for an object without a "Mask" child, which Pen and OnSnapped both allow for.
MaterialPtr MaskOf(const SceneObject& sheet) {
  const Handle<SceneObject> mask = sheet.Find("Mask");
  return mask ? mask->GetComponent<Renderer>()->OwnMaterial() : nullptr;
}

}  // namespace

DEFINE_TYPE(Printer) {
  FIELD(m_Tween1);
  FIELD(m_Tween2);
  FIELD(m_Tween3);
  FIELD(m_CreatedDocs);
  FIELD(m_LastDoc);
  FIELD(isPlaying);
}

void Printer::OnStart() {
  m_DocReference = Owner().Find("DocSheet");
  m_WhiteReference = Owner().Find("Printer_E_A");
  const auto rest = [this] {
    for (const auto& tween : m_WhiteReference->GetComponents<UITweener>()) tween->SetEnabled(false);
  };
  m_WhiteReference->GetComponent<TweenLocalPosition>()->onFinished = {this, rest};
}

void Printer::ActionClick(Vec3) {
  if (isPlaying) return;
  printing_.Start(*this, AnimatePrinter());
  GetComponent<AudioSource>()->Play();
}

// The printer is free again after 0.5 + 1 = 1.5 seconds, but the light sweeps for 2. Two sweeps
// can therefore overlap, and each has its own copy of the light.
Routine Printer::AnimatePrinter() {
  isPlaying = true;
  SweepLight();
  co_await Seconds(0.5f);
  CreateDoc();
  co_await Seconds(1);
  // The sheet may have been destroyed during the wait, so its handle is tested.
  if (const auto sheet = m_CreatedDocs.back()) sheet->GetComponent<PolygonCollider>()->SetEnabled(true);
  isPlaying = false;
}

void Printer::SweepLight() {
  const Handle<SceneObject> light = Instantiate(*m_WhiteReference, Owner());
  TweenLocalPosition& sweep = *light->GetComponent<TweenLocalPosition>();
  sweep.duration = kSweepTime;
  sweep.onFinished = {this, [light] { Destroy(light); }};
  light->SetActive(true);
}

void Printer::CreateDoc() {
  for (const Handle<UITweener>& part : {m_Tween1, m_Tween2, m_Tween3}) {
    part->Reset();
    part->Play(true);
  }
  // Must run before m_LastDoc is overwritten with the new sheet, or the old one would stay in the
  // way.
  PushOffLastDoc();
  const Handle<SceneObject> sheet = Instantiate(*m_DocReference, Owner());
  sheet->SetActive(true);
  AddToSupply(m_CreatedDocs, sheet, kMostSheets);
  m_LastDoc = sheet;
  const auto on_taken = [this, sheet] {
    sheet->GetComponent<InteractableObject>()->RemoveEvent(ActionType::Down, sheet);
    // An older sheet that is taken later must not make the printer forget the newest one.
    if (m_LastDoc == sheet) m_LastDoc = nullptr;
  };
  sheet->GetComponent<InteractableObject>()->AddEvent(ActionType::Down, sheet, {this, on_taken}, 1);
}

void Printer::PushOffLastDoc() {
  if (!m_LastDoc) return;
  GravityObject& sheet = *m_LastDoc->GetComponent<GravityObject>();
  GravityManager::TweenHorizontal(sheet, Random::Range(-0.1f, 0.1f));
  // Sends the sheet the same release it would get from a hand letting go.
  sheet.ActionUp({});
}

DEFINE_TYPE(Pen) {
  FIELD(m_Note);
}

void Pen::OnStart() {
  Base::OnStart();
  m_Audio = GetComponent<AudioSource>();
}

void Pen::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_Audio->SetEnabled(true);
}

void Pen::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Audio->SetEnabled(false);
}

void Pen::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  if (m_Note) scratching_.Follow(Position(), *m_Audio);
}

void Pen::OnContactEnter(Collider& other) {
  if (!m_Pressed || !(other.GetComponent<DocSnapper>() || other.Owner().Tag() == "Doc")) return;
  m_Note = other;
  m_NoteMask = MaskOf(other.Owner());
}

void Pen::OnContactStay(Collider& other) {
  if (!m_Pressed) return;
  // A pen that was already touching the sheet when it was pressed gets no new enter, so the sheet
  // is picked up here.
  if (!m_Note) OnContactEnter(other);
  // Only movement marks the sheet. m_LastPosition changes only when a stroke counts, so slow
  // movement adds up until it passes 0.05. A counted stroke in a frame of 0.02 seconds takes 0.01
  // off the alpha.
  if (m_Note != &other || glm::distance(Position(), m_LastPosition) <= kShortestStroke) return;
  const Handle<ObjectInstanceCreator> pad = other.GetComponent<ObjectInstanceCreator>();
  if (pad && pad->IsInDispenser()) return;
  if (m_NoteMask) m_NoteMask->alpha -= kFadePerSecond * Time::Delta();
  m_LastPosition = Position();
}

void Pen::OnContactExit(Collider& other) {
  // Leaving some other sheet must not end the writing on the current one.
  if (m_Note != &other) return;
  m_Note = nullptr;
  m_NoteMask = nullptr;
  // ActionStay stops calling Follow once m_Note is empty, so the sound has to be silenced here.
  m_Audio->SetVolume(0);
}

DEFINE_TYPE(DocSnapper) {
  FIELD(m_matValue);
}

void DocSnapper::OnSnapped(Snapper& sheet) {
  Base::OnSnapped(sheet);
  const MaterialPtr mask = MaskOf(sheet.Owner());
  // Read now, because the sheet is due to be destroyed by the time ResetMaterial runs. A sheet
  // without a mask counts as 0.
  m_matValue = mask ? mask->alpha : 0;
  PlaySound(m_SnapSound);
  sheet.EnableInteraction(false);
  Destroy(sheet.Owner(), kSwallowTime);
  Invoke([this] { ResetMaterial(); }, kSwallowTime);
  m_HoldingObject = false;
}

void DocSnapper::ResetMaterial() {
  MaskOf(Owner())->alpha = m_matValue;
}

}  // namespace game
