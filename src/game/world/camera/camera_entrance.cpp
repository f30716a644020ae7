#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"

// Where the camera stands on entering a floor from either side of the elevator.

namespace game {
namespace {

constexpr float kLeftEntranceX = 9;
constexpr float kRightEntranceX = 30;
/// The window for which the entrances stand where the elevator is just out of sight.
constexpr float kEntranceAspect = 16.f / 9;
/// How far from a corner button, in units, people must stand when they are first seen, since they sway and
/// turn a little.
constexpr float kSway = 0.4f;
/// The step by which an entrance moves away from the elevator until no one is under a corner.
constexpr float kEntranceStep = 0.1f;

}  // namespace

// A window of another shape keeps the view's edge beside the elevator where it is at 16:9, and shows more or
// less of the wing: wider, the elevator's floor buttons would lie under the corner buttons. Where that puts
// someone under a corner button or cuts them off at the edge, the view moves on away from the elevator.
void CameraControll::SetFloorSide(FloorSide side) {
  StopGliding();
  SceneObject& camera = m_Camera->Owner();
  const float widening = m_Camera->orthographic_size * (m_Camera->Aspect() - kEntranceAspect);
  const float x = side == FloorSide::Right ? kRightEntranceX + widening : kLeftEntranceX - widening;
  camera.SetLocalPosition(WithX(camera.LocalPosition(), x));
  m_CameraRatio = m_Camera->Aspect();
  const Vec3 entrance = LimitPosition(false, GetCameraPosition());
  m_Camera->SetPosition(ClearOfCorners(entrance, side == FloorSide::Right ? 1.f : -1.f));
}

Vec3 CameraControll::ClearOfCorners(Vec3 entrance, float away) const {
  const std::vector<Rect> people = PeopleOnCurrentFloor();
  const std::vector<Rect> buttons =
      App::Instance() ? App::Instance()->CornerButtonsOnScreen() : std::vector<Rect>();
  for (Vec3 at = entrance; !IsOutOfScreen(at); at.x += away * kEntranceStep) {
    if (CornersAreClear(at, buttons, people)) return at;
  }
  return entrance;
}

std::vector<Rect> CameraControll::PeopleOnCurrentFloor() const {
  std::vector<Rect> people;
  for (const Handle<Character>& person : GetCurrentFloorObject().GetComponentsInChildren<Character>()) {
    if (const std::optional<Rect> drawn = DrawnBounds(person->Owner())) people.push_back(*drawn);
  }
  return people;
}

// A button covers its corner of the screen from the corner itself to a little beyond its far edges: someone
// standing between it and the edge would be cut off under it.
bool CameraControll::CornersAreClear(Vec3 at, const std::vector<Rect>& buttons,
                                     const std::vector<Rect>& people) const {
  const Vec2 size = 2.f * Vec2(m_Camera->orthographic_size * m_CameraRatio, m_Camera->orthographic_size);
  const Rect view = Rect::FromCenter(Vec2(at), size);
  return std::none_of(buttons.begin(), buttons.end(), [&](const Rect& on_screen) {
    const Rect button =
        Rect::FromCorners(view.Min() + on_screen.Min() * size, view.Min() + on_screen.Max() * size);
    const Vec2 corner =
        glm::mix(view.Min(), view.Max(), Vec2(glm::greaterThan(button.Center(), view.Center())));
    const Rect covered =
        Rect::FromCorners(glm::min(corner, button.Min() - kSway), glm::max(corner, button.Max() + kSway));
    return std::any_of(people.begin(), people.end(),
                       [&](const Rect& person) { return person.Overlaps(covered); });
  });
}

}  // namespace game
