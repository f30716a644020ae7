#include "game/props/clinic/treatments/medicines.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/world/mounts/arms_up_mount.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr float kPopTime = 0.3f;

/// Runs the thing's own scale tween, whose end calls on the thing.
void Swell(SceneObject& thing) {
  const Handle<TweenScale> swell = thing.GetComponent<TweenScale>();
  swell->eventReceiver = thing;
  swell->SetEnabled(true);
}

void PopAt(Vec3 position) {
  PlaySound(CustomSoundType::SnapSound);
  CreateParticle(ParticleType::ClothesWear, position);
}

/// Makes what was packed a loose thing of `floor`, and lets it fall.
void Unpack(SceneObject& content, int floor, Vec3 scale) {
  GravityObject& gravity = *content.GetComponent<GravityObject>();
  gravity.SetFloor(floor);
  Unpin(content);
  content.SetParent(FloorObject(floor));
  content.SetActive(true);
  content.SetLocalScale(scale);
  gravity.ActionUp(WithZ(Input::PointerPosition(), 0));
}

}  // namespace

DEFINE_TYPE(NoseDrops) {}

void NoseDrops::ActionStay(Vec3 pointer) {
  treatment_.Hold();
  Base::ActionStay(pointer);
}

DEFINE_TYPE(Packaging) {}

void Packaging::OnStart() {
  Base::OnStart();
  m_MovingObject = GetComponent<MovingObject>();
}

bool Packaging::CanClick() {
  return m_MovingObject->CanClick();
}

void Packaging::ActionClick(Vec3 pointer) {
  Base::ActionClick(pointer);
  if (!GetComponent<ArmsUpMount>()->m_IsMounted) Open();
}

DEFINE_TYPE(MedsLeaf) {
  FIELD(m_PopOffsetY);
}

void MedsLeaf::Open() {
  if (Owner().ChildCount() == 0) return;
  SceneObject& pill = Owner().Child(0);
  // Its own floor: the tap may be the release that a ride forces.
  pill.SetParent(FloorObject(m_Floor()));
  TweenLocalPosition::Begin(pill, kPopTime, pill.LocalPosition() + Vec3(0, m_PopOffsetY, 0));

  InteractableObject& touch = *pill.GetComponent<InteractableObject>();
  const auto stop_rising = [&touch] {
    DestroyImmediate(touch.GetComponent<TweenLocalPosition>());
    touch.RemoveEvent(ActionType::Down, touch.Owner());
  };
  touch.AddEvent(ActionType::Down, pill, {touch, stop_rising}, 1);
  Swell(pill);
  PopAt(pill.Position() + Vec3(0, 0, -0.1f));
}

DEFINE_TYPE(MedsPill) {
  FIELD(m_Scale);
  FIELD(m_HealType);
  OPERATION(Explode);
}

void MedsPill::Explode() {
  // The strip may have ridden the elevator since the pill last looked.
  FindFloor(Position());
  GetComponent<BoxCollider>()->SetEnabled(true);
  Unpack(Owner(), m_Floor(), m_Scale);
  TweenRotation::Begin(Owner(), 0.1f, Vec3());
}

DEFINE_TYPE(OpenablePack) {
  FIELD(m_Object);
  FIELD(m_Scale);
  OPERATION(Explode);
}

void OpenablePack::Open() {
  Swell(Owner());
}

void OpenablePack::Explode() {
  LetGo(Owner());
  Unpack(*m_Object, m_Floor(), m_Scale);
  PopAt(Position());
  Discard(Owner());
}

}  // namespace game
