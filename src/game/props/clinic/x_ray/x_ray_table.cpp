/*
 * Shows a patient's skeleton on the x-ray table and moves the machine's head. When somebody is
 * snapped in, the skeleton's joints are paired with the patient's by path, the limb pictures are
 * chosen by ailment, and the idle display gives way to the live one. Each frame then copies the
 * patient's pose over the pairs. The handle works apart from this, pulling its carriage and arm
 * along as it is dragged.
 */
#include "game/props/clinic/x_ray/x_ray_table.h"

#include "engine/render/sprite_renderer.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/tweens/color_tweens.h"

namespace game {
namespace {

constexpr Vec3 kInFront{0, 0, -1};
constexpr float kLeastSlide = 1e-5f;

void Show(Handle<SceneObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

// "a/b/c" gives "a/b". A path without a slash comes back whole.
std::string_view ParentPath(std::string_view path) {
  return path.substr(0, path.rfind('/'));
}

}  // namespace

DEFINE_TYPE(XRaySnapper) {
  FIELD(m_Bones);
  FIELD(m_RayCamera);
  FIELD(m_Monitor);
  FIELD(m_PrinterLights);
  FIELD(m_Light);
  FIELD(m_Body);
  FIELD(m_LeftLeg);
  FIELD(m_RightLeg);
  FIELD(m_LeftArm);
  FIELD(m_RightArm);
  FIELD(m_Head);
  FIELD(m_BrokenArm);
  FIELD(m_HealthyArm);
  FIELD(m_BrokenLeg);
  FIELD(m_HealthyLeg);
}

void XRaySnapper::OnStart() {
  m_Audio = GetComponent<AudioSource>();
  if (m_Light) m_Light->Play(false);
  Base::OnStart();
  // Somebody may already be held at the start, and the joints and pictures have to be set up for
  // them too.
  if (m_HoldingObject) OnSnapped(*m_SnapObject);
}

void XRaySnapper::OnActivated() {
  if (m_Audio) m_HoldingObject ? m_Audio->Play() : m_Audio->Stop();
}

// The thing must have a Character, which is used unchecked. Joints and pictures are ready before
// Switch shows the bones.
void XRaySnapper::OnSnapped(Snapper& thing) {
  Base::OnSnapped(thing);
  MatchJoints(thing.Owner());
  CalcBrokenParts(*thing.GetComponent<Character>());
  Switch(true);
}

void XRaySnapper::OnReleased(Snapper& thing) {
  Switch(false);
  Base::OnReleased(thing);
}

// The printer takes active m_PrinterLights for an empty table, so this also decides whether it
// prints.
void XRaySnapper::Switch(bool on) {
  Show(m_Bones, on);
  Show(m_RayCamera, on);
  Show(m_Monitor, !on);
  Show(m_PrinterLights, !on);
  if (m_Light) m_Light->Play(on);
  if (m_Audio) on ? m_Audio->Play() : m_Audio->Stop();
}

void XRaySnapper::MatchJoints(const SceneObject& patient) {
  joints_.clear();
  if (!m_Bones) return;
  // The body goes first, because the head and limbs hang from it and OnFrame poses the pairs in
  // this order.
  MatchChain(patient, m_Body, ParentPath(rig::kHead));
  MatchChain(patient, {m_Head}, rig::kHead);
  MatchChain(patient, m_LeftLeg, rig::kLeftFoot);
  MatchChain(patient, m_RightLeg, rig::kRightFoot);
  MatchChain(patient, m_LeftArm, rig::kLeftHand);
  MatchChain(patient, m_RightArm, rig::kRightHand);
}

void XRaySnapper::MatchChain(const SceneObject& patient, const Bones& own, std::string_view last) {
  // Walks from the tip to the root, but inserts each pair at `start`, so the chain ends up root
  // first behind the earlier chains. With bones hip, knee, foot and the path "a/b/c", foot matches
  // "a/b/c", knee "a/b" and hip "a", stored as hip, knee, foot.
  const auto start = std::ssize(joints_);
  for (auto bone = own.rbegin(); bone != own.rend(); ++bone, last = ParentPath(last)) {
    // A bone that the patient lacks stays where it is, and the others go on.
    if (const Handle<SceneObject> match = patient.Find(last))
      joints_.insert(joints_.begin() + start, {*bone, match});
  }
}

void XRaySnapper::OnFrame() {
  if (!m_HoldingObject || !m_SnapObject) return;
  for (const auto& [own, patients] : joints_) {
    own->SetLocalScale(patients->LocalScale());  // A toddler's bones are a toddler's size.
    own->SetRotation(patients->Rotation());
    own->SetPosition(patients->Position() + kInFront);
  }
}

void XRaySnapper::CalcBrokenParts(const Character& patient) {
  if (!m_BrokenArm || !m_BrokenLeg) return;
  // None matches no limb, so a healthy patient gets four healthy pictures, which also clears the
  // last patient's break. With BrokenArmRight, only the right arm gets m_BrokenArm.
  const ConditionType ailment = patient.IsSick() ? patient.m_SickMode()->m_SickType : ConditionType::None;
  const auto show_arm = [&](const Bones& arm, ConditionType broken) {
    arm.at(1)->Child(1).GetComponent<SpriteRenderer>()->SetSprite(ailment == broken ? m_BrokenArm
                                                                                    : m_HealthyArm);
  };
  const auto show_leg = [&](const Bones& leg, ConditionType broken) {
    leg.at(1)->Child(0).GetComponent<SpriteRenderer>()->SetSprite(ailment == broken ? m_BrokenLeg
                                                                                    : m_HealthyLeg);
  };
  show_arm(m_LeftArm, ConditionType::BrokenArm);
  show_arm(m_RightArm, ConditionType::BrokenArmRight);
  show_leg(m_LeftLeg, ConditionType::BrokenLeg);
  show_leg(m_RightLeg, ConditionType::BrokenLegRight);
}

DEFINE_TYPE(XRayHandle) {
  FIELD(m_Base);
  FIELD(m_Arm);
}

void XRayHandle::OnStart() {
  Base::OnStart();
  m_StartX = Position().x;
  // The offsets keep the scene's layout. With the handle at y 2 and the base at 5 the offset is 3,
  // so a handle dragged to 1.5 puts the base at 4.5.
  m_DiffYBase = m_Base->Position().y - Position().y;
  m_DiffYArm = m_Arm->Position().y - Position().y;
  m_Audio = GetComponent<AudioSource>();
}

void XRayHandle::ActionStay(Vec3 pointer) {
  const Vec3 before = Position();
  Base::ActionStay(pointer);
  const Vec3 now = Position();
  m_Base->SetPosition(WithY(m_Base->Position(), now.y + m_DiffYBase));
  m_Arm->SetPosition(WithY(m_Arm->Position(), now.y + m_DiffYArm));
  // The scale is 1 at the starting place. From x 4 to 4.5 it becomes 1.5, and as the pivot is at
  // the left, the right end follows the handle.
  m_Arm->SetLocalScale({now.x - m_StartX + 1, 1, 1});
  // A handle that is held still falls silent. The check on IsPlaying below keeps a long slide from
  // restarting the sound at every call.
  if (glm::distance(before, now) < kLeastSlide) {
    m_Audio->Stop();
  } else if (!m_Audio->IsPlaying()) {
    m_Audio->Play();
  }
}

void XRayHandle::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Audio->Stop();
}

}  // namespace game
