/*
 * Keeps an entry in `fingers_` for a finger from its press to its release, and passes its touches
 * on to the object under it, the strip and the camera. While inputs are enabled, a frame sends
 * touches through `Serve` to `MouseDown`, `MouseHold` or `MouseUp`, and then `CheckEdges` tells
 * the camera where held objects are. Components that are called may call back into this class, so
 * delivery works on copies of a finger and looks it up again afterwards. A finger without an entry
 * is ignored until its next press.
 */
#include "game/world/input/input_process.h"

#include "engine/gui/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/strip/char_selection_refactor.h"

namespace game {
namespace {

/// The share of the screen's height that the character strip takes.
constexpr float kGuiAreaHeight = 0.3f;

CameraControll& CameraControl() {
  return *App::Instance()->m_Camera;
}

CharSelectionRefactor& Strip() {
  return *App::Instance()->m_CharSelectionR;
}

// The share is strict and counted from y = 0: on a screen 1000 pixels high, y = 250 gives 0.25 and
// is inside, y = 400 gives 0.4 and is not.
bool IsInBand(Vec2 pixel) {
  return pixel.y / Screen::Height() < kGuiAreaHeight;
}

Handle<SceneObject> PickAt(const Camera& camera, Vec2 pixel) {
  return Physics::Pick(camera.ScreenToWorld(WithZ(pixel, 0))).Owner();
}

/// What a waiting person wears counts as the person: it has no floor to fall to.
Handle<SceneObject> PickInStrip(Vec2 pixel) {
  const Handle<SceneObject> object = PickAt(*Strip().m_Camera, pixel);
  const Handle<Character> person = object ? object->GetComponentInParent<Character>() : nullptr;
  return person ? &person->Owner() : nullptr;
}

}  // namespace

DEFINE_TYPE(InputProcess) {
  FIELD(m_InputsEnabled);
}

void InputProcess::OnFrame() {
  if (!m_InputsEnabled) return;
  CaptureMouseStates();
  CheckEdges();
}

void InputProcess::CaptureMouseStates() {
  // With no touches left, fingers whose end was never reported are still released here.
  if (Input::Touches().empty()) return ReleaseAll();
  const bool over_gui = EventSystem::IsPointerOverGui();
  for (const Touch& touch : Input::Touches()) {
    // One finger's release may have started a ride.
    if (!m_InputsEnabled) break;
    // Over the GUI, presses and holds are dropped but ends still pass, or a finger lifted there
    // would keep its object.
    if (over_gui && !touch.IsOver()) continue;
    // Set just while this touch is served, so that a `ForceObjectDown` called from a component
    // picks the finger that caused it.
    served_finger_ = touch.finger_id;
    Guarded([&] { Serve(touch); });
    served_finger_.reset();
  }
}

void InputProcess::Serve(const Touch& touch) {
  const Vec3 pointer = WithZ(touch.position, 0);
  if (touch.phase == TouchPhase::Began) return MouseDown(touch.finger_id, pointer);
  const auto finger = fingers_.find(touch.finger_id);
  // Unknown fingers are those pressed while inputs were off or over the GUI, refused by
  // `MouseDown`, or forgotten by `Clear`.
  if (finger == fingers_.end()) return;
  // Stored before the call, so a release also reports the latest position.
  finger->second.pointer = pointer;
  touch.IsOver() ? MouseUp(touch.finger_id) : MouseHold(touch.finger_id);
}

void InputProcess::MouseDown(int id, Vec3 pointer) {
  // The last finger of this number may have been lifted while nobody was looking.
  MouseUp(id);
  const bool on_strip = IsOverOpenStrip();
  if (on_strip) Strip().CameraProcessDown();
  const Handle<SceneObject> object = on_strip ? PickInStrip(pointer) : PickAt(*Camera::Main(), pointer);
  // A second finger on a dragged object gets no entry, so its later holds and its release do
  // nothing.
  if (object && IsBeingDragged(*object)) return;
  // Creates the entry that `Press` and `Deliver` look up with `at`, so it must come first.
  fingers_[id].pointer = pointer;
  // An object with no enabled component does not count as pressed, and the finger may still take
  // the camera.
  if (object && Press(id, *object)) return;
  if (on_strip || m_CameraTouchIndex) return;
  m_CameraTouchIndex = id;
  CameraControl().CameraProcessDown(pointer);
}

// `id` must have an entry, since `Deliver` reads it with `at`.
void InputProcess::MouseHold(int id) {
  Strip().CameraProcessHold();
  if (m_CameraTouchIndex == id) CameraControl().CameraProcessHold(fingers_.at(id).pointer);
  Deliver(id, &InteractableObject::ActionStay);
}

void InputProcess::MouseUp(int id) {
  // Makes a release of an unknown finger harmless, which `MouseDown` relies on.
  if (!fingers_.contains(id)) return;
  Strip().CameraProcessUp();
  // The finger is forgotten first, since a release may lead back here.
  const Finger finger = std::move(fingers_.at(id));
  fingers_.erase(id);
  if (m_CameraTouchIndex == id) {
    m_CameraTouchIndex.reset();
    CameraControl().CameraProcessUp();
  }
  for (const auto& component : finger.components) {
    // Checked one by one, as an earlier `ActionUp` may have destroyed or disabled a later
    // component.
    if (component && component->IsEnabled()) component->ActionUp(finger.pointer);
  }
}

bool InputProcess::Press(int id, SceneObject& object) {
  Finger& finger = fingers_.at(id);
  finger.object = object;
  finger.components = object.GetComponents<InteractableObject>();
  return Deliver(id, &InteractableObject::ActionDown);
}

bool InputProcess::Deliver(int id, Action action) {
  // A copy, because an action may erase this entry or give it another object while the loop runs.
  const Finger finger = fingers_.at(id);
  bool delivered = false;
  for (const auto& component : finger.components) {
    if (!component || !component->IsEnabled()) continue;
    ((*component).*action)(finger.pointer);
    delivered = true;
    // If the second of three components calls `ForceObjectDown` with another object, that object
    // has already had its `ActionDown` in the nested call, and the third component hears nothing.
    const bool still_held = fingers_.contains(id) && fingers_.at(id).object == finger.object;
    if (!still_held) break;
  }
  return delivered;
}

// Starts from the first entry each round instead of iterating, because releases may change the
// map.
void InputProcess::ReleaseAll() {
  while (!fingers_.empty()) MouseUp(fingers_.begin()->first);
}

void InputProcess::ForceUpAll() {
  // The old value is put back, so a nested call does not clear the flag while the outer one is
  // still releasing.
  const bool was_forcing = std::exchange(forcing_up_, true);
  Guarded([this] { ReleaseAll(); });
  forcing_up_ = was_forcing;
}

void InputProcess::ForceObjectDown(SceneObject& object) {
  if (Input::Touches().empty() || IsBeingDragged(object)) return;
  const int id = served_finger_.value_or(Input::Touches().back().finger_id);
  if (!fingers_.contains(id)) return;
  // The old holders get no `ActionUp`; they merely stop counting as pressed.
  for (const auto& left_behind : fingers_.at(id).components) {
    if (left_behind) left_behind->SetPressed(false);
  }
  Press(id, object);
}

void InputProcess::ForceObjectUp(SceneObject& object) {
  // Several fingers can hold one object that is not draggable. Each `MouseUp` erases its entry,
  // which brings the loop to its end.
  while (const std::optional<int> id = FingerOn(object)) {
    for (const auto& component : object.GetComponents<InteractableObject>()) {
      // Both changes must precede `MouseUp`, which calls `ActionUp`: the press then looks
      // infinitely old, and the listeners for the release are gone.
      component->m_PressedTime = -kInfinity;
      component->RemoveAllEvents(ActionType::Up);
    }
    MouseUp(*id);
  }
}

void InputProcess::Clear() {
  m_CameraTouchIndex.reset();
  fingers_.clear();
}

void InputProcess::CheckEdges() {
  for (const auto& [id, finger] : fingers_) {
    const auto held = finger.object ? finger.object->GetComponent<InteractableObject>() : nullptr;
    if (!held || !held->m_GravityObject()) continue;
    if (const auto person = finger.object->GetComponent<Character>(); person && person->m_InGUI) continue;
    CameraControl().ProcessDragToEgdes(Camera::Main()->WorldToViewport(finger.object->Position()).x);
  }
}

std::optional<int> InputProcess::FingerOn(const SceneObject& object) const {
  for (const auto& [id, finger] : fingers_) {
    if (finger.object == &object) return id;
  }
  return std::nullopt;
}

// Being held is not enough: the object also needs an enabled `MovingObject` that can be dragged.
// Otherwise another finger may press it too.
bool InputProcess::IsBeingDragged(const SceneObject& object) const {
  const auto drags = [](const Handle<MovingObject>& moving) {
    return moving->IsEnabled() && moving->m_CanDrag;
  };
  return FingerOn(object) && std::ranges::any_of(object.GetComponents<MovingObject>(), drags);
}

bool InputProcess::IsInGUIArea() const {
  return IsInBand(Input::PointerPosition());
}

bool InputProcess::IsInGUIArea(Vec3 position, bool in_gui) const {
  return IsInBand((in_gui ? Strip().m_Camera : Camera::Main())->WorldToScreen(position));
}

bool InputProcess::IsOverOpenStrip() const {
  return Strip().m_Opened && IsInGUIArea();
}

int InputProcess::GetDraggID(const SceneObject& object) const {
  const std::span<const Touch> touches = Input::Touches();
  const auto found = std::ranges::find_if(
      touches, [&](const Touch& touch) { return PickAt(*Camera::Main(), touch.position) == &object; });
  // This is an index, not a finger id, and 0 means either the first touch or none.
  return found == touches.end() ? 0 : static_cast<int>(found - touches.begin());
}

}  // namespace game
