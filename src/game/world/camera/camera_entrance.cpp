#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"

// Where the camera stands on entering a floor from either side of the elevator.

namespace game {
namespace {

constexpr float kLeftEntranceX = 9;
constexpr float kRightEntranceX = 30;
/// The window for which the entrances stand where the elevator is just out of sight.
constexpr float kEntranceAspect = 16.f / 9;
/// A corner button's reach into the view from its corner, in units: the buttons stand 104 of the screen's
/// 1240 GUI units in from the corner and are about 75 wide on either side of that, the up arrow 166 above the
/// down arrow; and people sway and turn a little once they are seen.
struct CornerReach {
  bool right, top;
  Vec2 size;
};
constexpr float kButtonReach = 1.8f;
constexpr std::array kCorners{CornerReach{false, true, {kButtonReach, kButtonReach}},
                              CornerReach{false, false, {kButtonReach, kButtonReach}},
                              CornerReach{true, false, {kButtonReach, kButtonReach + 1.4f}}};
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
  for (Vec3 at = entrance; !IsOutOfScreen(at); at.x += away * kEntranceStep) {
    if (CornersAreClear(at, people)) return at;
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

bool CameraControll::CornersAreClear(Vec3 at, const std::vector<Rect>& people) const {
  const Vec2 half(m_Camera->orthographic_size * m_CameraRatio, m_Camera->orthographic_size);
  const Vec2 low = Vec2(at) - half, high = Vec2(at) + half;
  return std::none_of(kCorners.begin(), kCorners.end(), [&](const CornerReach& corner) {
    const Vec2 tip(corner.right ? high.x : low.x, corner.top ? high.y : low.y);
    const Vec2 inner = tip + Vec2(corner.right ? -corner.size.x : corner.size.x,
                                  corner.top ? -corner.size.y : corner.size.y);
    const Rect button = Rect::FromCorners(glm::min(tip, inner), glm::max(tip, inner));
    return std::any_of(people.begin(), people.end(),
                       [&](const Rect& person) { return person.Overlaps(button); });
  });
}

}  // namespace game
