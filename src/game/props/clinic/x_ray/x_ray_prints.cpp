/*
 * Prints x-ray pictures and hangs them on a lightbox. A press on the printer clones a blank, gives
 * the clone its own copy of the camera's picture and slides it out. From then on the photo is
 * steered by the Down and Up handlers that the printer and the board register on it under their
 * own objects. The board offers to take a photo while it is held against it, and the drop then
 * pins the photo there until it is grabbed again.
 */
#include "game/props/clinic/x_ray/x_ray_prints.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/world/audio/play_on.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr char kPhoto[] = "XRay_Photo";
constexpr Vec3 kLyingFlat{71, 15, 0};
constexpr float kPrintTime = 0.8f;
constexpr float kPhotoThickness = 0.01f;
constexpr Color kUnlit{0.6f, 0.6f, 0.6f, 1};

// Null for anything that is not a photo, and for a photo that no hand holds. One that lies or
// hangs therefore neither gains nor loses handlers through contacts.
Handle<XRayPhoto> HeldPhoto(const Collider& collider) {
  const Handle<XRayPhoto> photo = collider.GetComponent<XRayPhoto>();
  return photo && photo->m_Pressed ? photo : nullptr;
}

}  // namespace

DEFINE_TYPE(XRayPhoto) {}

SceneObject& XRayPhoto::m_PhotoSprite() const {
  return *Owner().Find(kPhoto);
}

void XRayPhoto::OnStart() {
  m_HitGroundDelegate = {this, &XRayPhoto::LieDown};
  Base::OnStart();
}

void XRayPhoto::LieDown() {
  const Handle<SceneObject> parent = Owner().Parent();
  // A photo on the board has to stay upright, so it is laid flat only under another parent or
  // none.
  if (!parent || parent->Name() != "XrayBoard") m_PhotoSprite().SetEuler(kLyingFlat);
}

void XRayPhoto::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  m_PhotoSprite().SetEuler({});
}

void XRayPhoto::StopMoving() {
  Base::StopMoving();
  // A slide still running would go on setting the position after the stop. There may be none,
  // hence the check.
  if (const auto slide = GetComponent<TweenLocalPosition>()) slide->SetEnabled(false);
}

void XRayPhoto::SetTransparent(bool value) {
  m_PhotoSprite().GetComponent<SpriteRenderer>()->color = Color::White().WithAlpha(value ? 0.75f : 1);
}

DEFINE_TYPE(XrayPrinter) {
  FIELD(m_PrinterLights);
  FIELD(m_XRayTexture);
  FIELD(m_Tweens);
  FIELD(currentPhotoCount);
}

void XrayPrinter::OnStart() {
  // Found before there are any prints, which later take this same name.
  m_PhotoReference = Owner().Find(kPhoto);
  m_TweenTarget = Owner().Find("TweenTarget");
  Base::OnStart();
}

void XrayPrinter::ActionDown(Vec3 pointer) {
  const Handle<AudioSource> audio = GetComponent<AudioSource>();
  audio ? audio->Play() : Log::Error("Could not find audio source.");
  // Counts 0, 1 and 2 let a print through and 3 does not, and nothing here lowers the count. The
  // sound and the tweens run even when nothing is printed.
  if (!m_PrinterLights->IsActiveSelf() && currentPhotoCount < MAX_PHOTO_COUNT) {
    TweenLocalPosition::Begin(CreatePhoto(), kPrintTime, m_TweenTarget->Position());
  }
  Base::ActionDown(pointer);
  for (const Handle<UITweener>& tween : m_Tweens) {
    tween->Reset();
    tween->Play(true);
  }
}

Handle<SceneObject> XrayPrinter::CreatePhoto() {
  ++currentPhotoCount;
  const Handle<SceneObject> photo = Instantiate(*m_PhotoReference, m_PhotoReference->Position());
  // With a copied texture on its own material, a print keeps its picture when the camera's texture
  // changes or another print is made.
  photo->Find("XRay_Photo/Texture")->GetComponent<Renderer>()->OwnMaterial()->texture =
      Sprite::Of(m_XRayTexture->texture->Copy());
  photo->SetActive(true);
  photo->SetName(kPhoto);
  // Grabbed, the print moves to the floor in view. The handler stays until the board takes the
  // photo and clears it.
  photo->GetComponent<GravityObject>()->AddEvent(
      ActionType::Down, Owner(), {this, [photo] { photo->SetParent(CurrentFloorObject()); }}, 1);
  return photo;
}

DEFINE_TYPE(XrayBoard) {
  FIELD(m_minDistance);
  FIELD(m_TransitionSpeed);
  FIELD(m_SnapSound);
  FIELD(m_XScreen);
  FIELD(m_SoundOn);
  FIELD(m_SoundOff);
  FIELD(m_On);
}

void XrayBoard::OnStart() {
  Base::OnStart();
  m_Collider = GetComponent<BoxCollider>();
  m_Audio = GetComponent<AudioSource>();
}

void XrayBoard::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_On = !m_On;
  PlayOn(m_Audio, m_On ? m_SoundOn : m_SoundOff);
  if (m_XScreen) m_XScreen->GetComponent<SpriteRenderer>()->color = m_On ? Color::White() : kUnlit;
}

void XrayBoard::OnContactEnter(Collider& other) {
  if (const auto photo = HeldPhoto(other)) AddSnappEvent(*photo);
}

// A photo picked up while it already touches the board was passed over by OnContactEnter, as it
// was not yet pressed. This offers it again.
void XrayBoard::OnContactStay(Collider& other) {
  if (m_Timer.IsDue()) OnContactEnter(other);
}

void XrayBoard::OnContactExit(Collider& other) {
  if (const auto photo = HeldPhoto(other)) RemoveSnapDelegate(*photo);
}

void XrayBoard::AddSnappEvent(XRayPhoto& photo) {
  photo.AddEvent(ActionType::Up, Owner(), {this, [this, &photo] { SnapDelegate(photo); }}, m_minDistance);
}

// Clears both states: the Up handler of a photo on offer, and the Down handler of one that hangs.
void XrayBoard::RemoveSnapDelegate(XRayPhoto& photo) {
  photo.RemoveEvent(ActionType::Up, Owner());
  photo.RemoveEvent(ActionType::Down, Owner());
}

void XrayBoard::SnapDelegate(XRayPhoto& photo) {
  photo.SetTransparent(true);
  Pin(photo.Owner());
  MoveToHolder(photo.Owner());
  // Other holders' offers go too, not just the board's own.
  photo.RemoveAllEvents(ActionType::Up);
  // Only the nearest handler runs, and the printer's could be nearer.
  photo.RemoveAllEvents(ActionType::Down);
  // Taken down, it is offered to the board again, so that dropped back on it, it is taken again.
  const auto take_down = [this, &photo] {
    ReleaseSnap(photo);
    OnContactEnter(*photo.GetComponent<Collider>());
  };
  photo.AddEvent(ActionType::Down, Owner(), {this, take_down}, 1);
}

// Undoes SnapDelegate, both when a hand takes the photo down and when LetGoOf gives it up.
void XrayBoard::ReleaseSnap(XRayPhoto& photo) {
  RemoveSnapDelegate(photo);
  photo.SetTransparent(false);
  photo.Owner().SetParent(FloorObject(m_Floor()));
  Unpin(photo.Owner());
}

void XrayBoard::LetGoOf(SceneObject& thing) {
  if (const auto photo = thing.GetComponent<XRayPhoto>()) ReleaseSnap(*photo);
}

void XrayBoard::MoveToHolder(SceneObject& photo) {
  photo.SetParent(Owner());
  const Bounds bounds = m_Collider->WorldBounds();
  // A world offset used as a local position, which holds only while the board is unscaled.
  const Vec2 middle = bounds.center - Position();
  // Half the extents keeps the photo's middle in the central half of the board. With a collider 4
  // wide, centred on the board, the leeway is 1, so a photo dropped at x 1.7 slides to 1.
  const Vec2 leeway = Vec2(bounds.extents) / 2.f;
  const Vec2 place = glm::clamp(Vec2(photo.LocalPosition()), middle - leeway, middle + leeway);
  // The first photo gets -0.01 and the second -0.02. The count never goes down, so one that is
  // hung again comes in front of the rest.
  const float depth = -kPhotoThickness * static_cast<float>(++m_SnappCount);
  TweenLocalPosition::Begin(photo, m_TransitionSpeed, photo.LocalPosition(), WithZ(place, depth),
                            {this, &XrayBoard::PlaySnapSound}, UITweener::Method::EaseInOut);
}

void XrayBoard::PlaySnapSound() {
  if (m_SnapSound != CustomSoundType::Null) PlaySound(m_SnapSound);
}

}  // namespace game
