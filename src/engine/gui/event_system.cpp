#include "engine/gui/event_system.h"

#include <map>

#include "engine/engine.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui_pointer.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine::EventSystem {
namespace {

constexpr int kMouseId = -1;

/// Follows every pointer from frame to frame.
class Pointers {
 public:
  Pointers() {
    Engine::At(Stage::Input, [this] { Update(); });
  }

  std::vector<int> fingers_over_gui;
  bool newest_over_gui = false;

 private:
  void Update() {
    fingers_over_gui.clear();
    newest_over_gui = false;
    if (std::ranges::none_of(Input::Touches(), &Touch::is_mouse)) FollowIdleMouse();
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (Input::Wheel() != Vec2()) mouse_.TurnWheel(Input::Wheel());
  }

  void FollowIdleMouse() {
    const std::optional<Vec2> position = Input::HoverPosition();
    position ? mouse_.MoveTo(*position) : mouse_.Leave();
    newest_over_gui = mouse_.IsOverGui();
  }

  void Follow(const Touch& touch) {
    GuiPointer& pointer =
        touch.is_mouse ? mouse_ : fingers_.try_emplace(touch.finger_id, touch.finger_id).first->second;
    pointer.MoveTo(touch.position);
    // Noted ahead of the handlers: a button that hides itself must still shield the world from its own touch.
    newest_over_gui = pointer.IsOverGui();
    if (newest_over_gui) fingers_over_gui.push_back(touch.finger_id);

    touch.phase == TouchPhase::Began ? pointer.Press() : pointer.Hold();
    if (!touch.IsOver()) return;
    pointer.Release(touch.phase == TouchPhase::Ended);
    if (!touch.is_mouse) pointer.Leave();
  }

  GuiPointer mouse_{kMouseId};
  std::map<int, GuiPointer> fingers_;
};

/// Tries a grid of points over the widget, in rings from its middle outwards.
std::optional<Vec2> PressPointOn(const Widget& widget) {
  constexpr int kRings = 12;
  const Handle<Canvas> canvas = widget.GetComponentInParent<Canvas>();
  if (!canvas) return {};
  const Rect area = widget.GetRect(), screen = Rect::FromCorners({}, Screen::Size());
  for (int ring = 0; ring < kRings; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
        const Vec2 local = area.Center() + area.Size() * Vec2(x, y) / (2.f * kRings - 1);
        const Vec2 pixel = canvas->WorldToScreen(widget.Owner().TransformPoint(Vec3(local, 0)));

        if (screen.Contains(pixel) && HitAt(pixel) == &widget.Owner()) return pixel;
      }
    }
  }
  return {};
}

}  // namespace

void Start() {
  AppWide<Pointers>();
}

bool IsPointerOverGui() {
  return AppWide<Pointers>().newest_over_gui;
}

bool IsPointerOverGui(int finger_id) {
  return std::ranges::count(AppWide<Pointers>().fingers_over_gui, finger_id) > 0;
}

Handle<SceneObject> HitAt(Vec2 pixel) {
  const Canvas* front = nullptr;
  Handle<SceneObject> hit;
  for (const Canvas* canvas : Canvas::Running()) {
    if (front && canvas->IsBehind(*front)) continue;
    if (const Handle<SceneObject> found = canvas->HitAt(pixel)) {
      front = canvas;
      hit = found;
    }
  }
  return hit;
}

std::optional<Vec2> FindPressPoint(const SceneObject& object) {
  for (const Handle<Widget>& widget : object.GetComponentsInChildren<Widget>()) {
    if (std::optional<Vec2> pixel = PressPointOn(*widget)) return pixel;
  }
  return {};
}

}  // namespace engine::EventSystem
