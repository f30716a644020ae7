#include "game/props/everyday/shop/money.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/props/clinic/behaviours/dragging.h"
#include "game/world/mounts/arms_up_mount.h"
#include "game/world/objects/limited_supply.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr int kStars = 4;
constexpr float kStarTime = 0.2f;
constexpr float kStarsSize = 35, kStopSize = 20;
constexpr int kNotesInARow = 8;
constexpr int kMostNotes = 10;
constexpr int kFanPlaces = 5;

}  // namespace

DEFINE_TYPE(ATM) {
  FIELD(m_Sound);
  FIELD(noteDelay);
  FIELD(drawDelay);
  FIELD(m_CreatedMoney);
  FIELD(moneyMade);
  FIELD(isPlaying);
}

void ATM::OnStart() {
  m_MoneyReference = Owner().Find("Money");
  m_Text = Owner().Find("Text")->GetComponent<WorldText>();
}

void ATM::ActionClick(Vec3) {
  if (!isPlaying) paying_.Start(*this, AnimateMoney(), LastingRoutine::OnReturn::Finish);
}

Routine ATM::AnimateMoney() {
  isPlaying = true;
  PlaySound(m_Sound);
  for (int stars = 1; stars <= kStars; ++stars) {
    m_Text->SetText(std::string(stars, '*'));
    co_await Seconds(stars < kStars ? kStarTime : noteDelay);
  }
  if (MayPay()) {
    CreateMoney();
  } else {
    Show("STOP", kStopSize);
  }
  co_await Seconds(1);
  Show("", kStarsSize);
  isPlaying = false;
}

bool ATM::MayPay() {
  if (moneyMade == 0 || moneyMade % kNotesInARow != 0) return true;
  if (!blocked) {
    blocked = true;
    blockTime = Time::Now();
  } else if (Time::Now() - blockTime >= drawDelay) {
    blocked = false;
    blockTime = 0;
  }
  return !blocked;
}

void ATM::CreateMoney() {
  const Handle<SceneObject> note = Instantiate(*m_MoneyReference);
  // On the machine's own floor, so that it sleeps with that floor when a ride has begun meanwhile. At the top
  // of the scene, a note paid out as such a ride ends would come down on the floor that the ride has come to.
  note->SetParent(FloorObject(m_Floor()));
  note->SetActive(true);
  note->GetComponent<MoneyMountOnly>()->atmRef = this;
  ++moneyMade;
  AddToSupply(m_CreatedMoney, note, kMostNotes);
}

void ATM::Show(std::string text, float font_size) {
  m_Text->SetText(std::move(text));
  m_Text->SetFontSize(font_size);
}

DEFINE_TYPE(MoneyMountOnly) {
  FIELD(m_Sprites);
  FIELD(m_Count);
}

void MoneyMountOnly::OnStart() {
  Base::OnStart();
  GetComponent<SpriteRenderer>()->SetSprite(Random::Pick(m_Sprites));
}

bool MoneyMountOnly::IsTaken() const {
  const Handle<GravityObject> note = m_GravityObject();
  return !note || !note->m_UseGravity;
}

void MoneyMountOnly::SetClosestTarget() {
  Base::SetClosestTarget();
  if (IsTaken()) m_CurrentMount = nullptr;
}

void MoneyMountOnly::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  // It may still be growing to its full size, and whatever has taken it has a size of its own for it.
  if (IsTaken()) DestroyImmediate(GetComponent<TweenScale>());
}

void MoneyMountOnly::ApplyMountVisual() {
  PlaySound(CustomSoundType::SnapSound);
  CreateParticle(ParticleType::ClothesWear, m_CurrentMount->Position() - Vec3(0, 0, 1));
  // No hand or drawer gets it in this same release.
  RemoveAllEvents(ActionType::Up);
  Destroy(GetComponent<ArmsUpMount>());
  Destroy(GetComponent<RotateOnGround>());
  for (const Handle<Collider>& collider : GetComponents<Collider>()) Destroy(collider);
  m_IsMounted = true;

  m_Count = std::clamp(m_CurrentMount->GetComponent<MoneyMountOnly>()->m_Count++, 1, kFanPlaces);
  const auto steps = static_cast<float>(m_Count);
  SetLocalPose(Owner(), m_Position * steps, m_Rotation * steps, m_Scale);
  if (atmRef) std::erase(atmRef->m_CreatedMoney, Handle(Owner()));
}

}  // namespace game
