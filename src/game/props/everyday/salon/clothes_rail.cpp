/*
 * Hangs garments on holders, and lets the holders of a rail slide along it. Dragging a hanger puts
 * it on the nearest point of the rail, after which the rail pushes its neighbours along to keep
 * the gaps, and sets the scraping sound by the pointer's speed. Pulled far enough away, the
 * garment leaves its hanger and takes over the press. A holder without a rail just holds its
 * garment.
 */
#include "game/props/everyday/salon/clothes_rail.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "game/props/everyday/salon/clothes_snapper.h"
#include "game/world/app.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/gravity_object.h"

namespace game {
namespace {

constexpr float kPullOffDistance = 0.3f;
/// The least gap between hangers, as a share of the rail.
constexpr float kSpacing = 0.05f;
constexpr float kVolumeSpeed = 7;

}  // namespace

DEFINE_TYPE(ClothesSnapperHolder) {}

void ClothesSnapperHolder::OnStart() {
  if (m_CanOrder && m_DontUseGravityOnStart) OrderObject(ZLayer::Idle);
  if (m_SnapObject) {
    m_SkippedStartSnap = false;
    FastSnap(*m_SnapObject);
  }
  EnableOrder(false);
}

void ClothesSnapperHolder::Hang(Snapper& thing, bool fast) {
  Pin(thing.Owner());
  if (const auto garment = thing.GetComponent<ClothesSnapper>()) {
    garment->ForgetWearers();
    garment->EnablePackedObject(false);
    // On a rail the garment cannot be dragged by itself, since the hanger is what moves; PullOff
    // and GiveUp lead it off again.
    garment->AllowDragging(!m_Parent);
  }
  m_HoldingObject = true;
  MoveToHolder(thing.Owner(), thing.m_Offset + m_MyOffset, fast);
  const auto pick_up = [this, held = Handle(thing)] {
    GiveUp(*held);
    OfferAgain(*held);
  };
  thing.AddEvent(ActionType::Down, Owner(), {this, pick_up}, 1);
  m_SnapObject = thing;
  thing.m_Parent = this;
}

// Undoes what Hang set up: the garment may be dragged again and loses its pick-up handler.
void ClothesSnapperHolder::GiveUp(Snapper& thing) {
  if (const auto garment = thing.GetComponent<ClothesSnapper>()) garment->AllowDragging(true);
  RemoveSnapDelegateP(thing);
  OnReleased(thing);
}

void ClothesSnapperHolder::StartPosition(Vec3 pointer) {
  // Keeps the distance between pointer and hanger, so that the hanger does not jump to the pointer
  // when the drag begins.
  m_DragStartPosition = WithZ(PointerToWorld(pointer) - Position(), 0);
}

void ClothesSnapperHolder::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  StartPosition(pointer);
  m_LastPosition = pointer;
  if (m_Parent) m_Parent->StartSound();
}

void ClothesSnapperHolder::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  if (m_Parent) m_Parent->StopSound();
}

void ClothesSnapperHolder::ActionStay(Vec3 pointer) {
  if (!m_Parent || !GetComponent<MovingObject>()) return;
  const Vec3 wanted = PointerToWorld(pointer) - m_DragStartPosition;
  const Vec3 on_rail = m_Parent->ClosestPoint(wanted);
  m_Parent->m_CurrentlyDragging = this;
  // ClosestPoint stops at the ends of the rail, so pulling 0.3 past an end frees the garment just
  // as pulling it 0.3 sideways does.
  if (m_SnapObject && Distance2D(wanted, on_rail) > kPullOffDistance) {
    PullOff(pointer);
  } else if (m_SnapObject) {
    m_SnapObject->m_GravityObject()->SetEnabled(false);
  }
  SetPosition(on_rail);
  // Reads the hangers' positions and m_CurrentlyDragging, so both must be up to date by now.
  m_Parent->CalcOtherClothes();
  m_Parent->SoundVolume(glm::distance(pointer, std::exchange(m_LastPosition, pointer)));
}

void ClothesSnapperHolder::PullOff(Vec3 pointer) {
  Snapper& garment = *std::exchange(m_SnapObject, nullptr);
  // Ends the hanger's own press and the rail's sound before the garment is given the press.
  ActionUp(pointer);
  garment.m_Parent = nullptr;
  // Off the rail, this press is an ordinary one, and so runs the handler that frees the garment.
  App::Instance()->m_Inputs->ForceObjectDown(garment.Owner());
}

DEFINE_TYPE(ClothesHolderLine) {
  FIELD(m_HolderStart);
  FIELD(m_HolderEnd);
  FIELD(m_Holders);
}

void ClothesHolderLine::OnStart() {
  for (int i = 0; i < Count(); ++i) {
    m_Holders[i]->m_Parent = this;
    // Moves each hanger to the nearest point on the rail that its index allows.
    Place(i, FactorOf(i));
  }
  m_Audio = GetComponent<AudioSource>();
}

// Projects the point onto the rail: from (0,0) to (4,0), the point (1,3) gives 4 / 16 = 0.25.
// Start and end must differ, or the divisor is zero.
float ClothesHolderLine::GetPointFactor(Vec3 start, Vec3 end, Vec3 point) {
  const Vec2 along(end - start);
  return Clamp01(glm::dot(along, Vec2(point - start)) / glm::dot(along, along));
}

void ClothesHolderLine::SetPointFactor(Vec3 start, Vec3 end, SceneObject& hanger, float factor,
                                       int index) const {
  // Leaves room for the others on both sides. Of five hangers, index 0 may go from 0.25 to 1 and
  // index 4 from 0.05 to 0.8, so low indexes hang towards the end. The lower bound stays below the
  // upper one up to a count of 20, where they meet.
  const float allowed = Clamp(Clamp01(factor), (Count() - index) * kSpacing, 1 - index * kSpacing);
  hanger.SetPosition(LerpUnclamped(start, end, allowed));
}

Vec3 ClothesHolderLine::ClosestPoint(Vec3 point) const {
  const Vec3 start = m_HolderStart->Position(), end = m_HolderEnd->Position();
  return Lerp(start, end, GetPointFactor(start, end, point));
}

float ClothesHolderLine::FactorOf(int index) const {
  return GetPointFactor(m_HolderStart->Position(), m_HolderEnd->Position(), m_Holders[index]->Position());
}

void ClothesHolderLine::Place(int index, float factor) {
  SetPointFactor(m_HolderStart->Position(), m_HolderEnd->Position(), m_Holders[index]->Owner(), factor,
                 index);
}

void ClothesHolderLine::CalcOtherClothes() {
  if (!m_CurrentlyDragging) return;
  const auto found = std::ranges::find(m_Holders, m_CurrentlyDragging);
  const int dragged = found == m_Holders.end() ? 0 : static_cast<int>(found - m_Holders.begin());
  // Brings the dragged hanger within its own bounds first, as the gaps of the others are measured
  // from it.
  Place(dragged, FactorOf(dragged));
  // Pushes lower indexes towards the end. With hanger 2 at 0.5 and hanger 1 at 0.52, hanger 1 goes
  // to 0.55; hanger 0 at 0.7 is far enough away and stays.
  for (int i = dragged; i > 0; --i) {
    if (const float least = FactorOf(i) + kSpacing; least >= FactorOf(i - 1)) Place(i - 1, least);
  }
  // The same towards the start, where the higher indexes hang.
  for (int i = dragged; i + 1 < Count(); ++i) {
    if (const float most = FactorOf(i) - kSpacing; most <= FactorOf(i + 1)) Place(i + 1, most);
  }
}

void ClothesHolderLine::StartSound() {
  if (!m_Audio) return;
  // Starts at a random place in the clip, so that drags do not all sound alike.
  m_Audio->Seek(Random::Value() * m_Audio->Clip()->Length());
  m_Audio->SetEnabled(true);
}

void ClothesHolderLine::StopSound() {
  if (m_Audio) m_Audio->SetEnabled(false);
}

// The volume moves towards the pointer's travel in this frame by at most 7 a second, so it fades
// out when the pointer rests.
void ClothesHolderLine::SoundVolume(float delta_magnitude) {
  if (m_Audio)
    m_Audio->SetVolume(MoveTowards(m_Audio->Volume(), delta_magnitude, kVolumeSpeed * Time::Delta()));
}

}  // namespace game
