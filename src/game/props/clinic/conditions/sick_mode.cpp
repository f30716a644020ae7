/*
 * Turns a condition type into what shows on a patient: a sign under a bone, animator indices,
 * closed eyes, a "Sickness" emotion and an entry with the bubbles controller. Init fetches the
 * components and applies the stored condition; until it has run, ApplyCondition and Heal do
 * nothing. Heal clears through ApplyCondition, then corrects what that leaves set and starts the
 * celebration. `m_SickType` outlives the cure, because the celebration still looks up its bone.
 */
#include "game/props/clinic/conditions/sick_mode.h"

#include "engine/animation/animator.h"
#include "game/world/app.h"
#include "game/world/characters/bubbles_controller.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/scenery/particles.h"

namespace game {
namespace {

/// Where a condition shows.
struct Symptom {
  std::string_view bone;
  std::string_view sign;  ///< A child of the bone.

  bool IsOnHead() const { return bone == rig::kHead; }
};

/// By `ConditionType`, from `Flu` on.
constexpr std::array<Symptom, 7> kSymptoms{{
    {rig::kHead, "SnotPivot"},
    {rig::kLeftForearm, "IndicatorLeftArm"},
    {rig::kLeftShin, "IndicatorLeftLeg"},
    {rig::kHead, "HeadEffect"},
    {rig::kHead, "IndicatorTeeth"},
    {rig::kRightForearm, "IndicatorRightArm"},
    {rig::kRightShin, "IndicatorRightLeg"},
}};

int IndexOf(ConditionType type) {
  return static_cast<int>(type) - 1;
}

// Null for a type outside the table. A type of value 4 has index 3 and gets "HeadEffect"; value 0
// gives index -1, and so null.
const Symptom* SymptomOf(ConditionType type) {
  return IndexOf(type) >= 0 && IndexOf(type) < std::ssize(kSymptoms) ? &kSymptoms[IndexOf(type)] : nullptr;
}

}  // namespace

DEFINE_TYPE(SickMode) {
  FIELD(m_IsSick);
  FIELD(m_SickType);
}

void SickMode::Init() {
  // Must be set before ApplyCondition, which returns at once without it.
  m_Initialized = true;
  m_Character = GetComponent<Character>();
  m_Animator = GetComponent<Animator>();
  ApplyCondition(m_SickType, true);
}

void SickMode::ApplyCondition(ConditionType type, bool value) {
  if (!SymptomOf(type) || !m_Initialized) return;
  if (value) App::Instance()->m_BubblesController->RegisterSickCharacter(*m_Character, type);
  m_Animator->SetInteger("SickIndex", IndexOf(type));
  m_Animator->SetInteger("IdleIndex", -1);
  // A sign on the head stays shown even when `value` is false; Heal hides it with a ShowSign call
  // of its own.
  ShowSign(type, value || SymptomOf(type)->IsOnHead());
  m_Character->m_EmotionsPlayer().SetFloat("Sickness", value ? 1 : 0);
  m_IsSick = value;
  m_Character->SetClosedEyes(value);
}

// The type must have a symptom, which the callers check first. A missing bone or sign is passed
// over.
void SickMode::ShowSign(ConditionType type, bool shown) {
  const Handle<SceneObject> bone = Owner().Find(SymptomOf(type)->bone);
  if (const auto sign = bone ? bone->Find(SymptomOf(type)->sign) : nullptr) sign->SetActive(shown);
}

void SickMode::Heal(ConditionType type) {
  if (!SymptomOf(type) || type != m_SickType || !m_IsSick || !m_Initialized) return;
  App::Instance()->m_BubblesController->UnregisterCharacter(*m_Character);
  ApplyCondition(type, false);
  // ApplyCondition has just set "SickIndex" to the type's index and "IdleIndex" to -1, so these
  // two lines have to come after it.
  m_Animator->SetInteger("SickIndex", -1);
  m_Animator->SetInteger("IdleIndex", m_Character->m_IdleIndex);
  ShowSign(type, false);
  // A patient that is inactive is healed all the same, but without the celebration.
  if (Owner().IsActiveInHierarchy()) StartRoutine(Celebrate());
}

Routine SickMode::Celebrate() {
  PlaySound(CustomSoundType::SnapSound);
  co_await Seconds(0.3f);
  App::Instance()->m_Particles->CreateParticle(ParticleType::MagicDustRed, m_EffectOffset(), Vec3(0.25f),
                                               m_EffectParent());
  PlaySound(CustomSoundType::Bling);
  co_await Seconds(0.5f);
  m_Character->PlayFacialExpression(ExpressionType::Smile);
}

Handle<SceneObject> SickMode::m_EffectParent() const {
  const Symptom* symptom = SymptomOf(m_SickType);
  return symptom ? Owner().Find(symptom->bone) : nullptr;
}

Vec3 SickMode::m_EffectOffset() const {
  const Symptom* symptom = SymptomOf(m_SickType);
  if (!symptom) return {};
  return symptom->IsOnHead() ? Vec3(0, 0.154f, 0.5f) : Vec3(0, 0, -0.5f);
}

}  // namespace game
