/*
 * Once a frame, `Pointers` clears what it noted before, finds what lies under the touches and the
 * idle mouse together, and then feeds each `GuiPointer` its move, followed by a press or hold and
 * perhaps a release. The search goes through the running canvases in batches and keeps the
 * frontmost catch for each pixel. `IsPointerOverGui` reads what the last update noted, while
 * `HitAt` and `FindPressPoint` search anew.
 */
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

/// What lies under each pointer of a frame, found together. A handler may change the GUI, so once any has
/// run, the answers are found afresh.
class FrameHits {
 public:
  void Find(std::span<const Vec2> pixels) {
    pixels_.assign(pixels.begin(), pixels.end());
    hits_.resize(pixels_.size());
    HitAt(pixels_, hits_);
    handler_calls_ = GuiPointer::HandlerCalls();
  }

  Handle<SceneObject> At(Vec2 pixel) const {
    const auto found = std::ranges::find(pixels_, pixel);
    // A pixel that was not among those given to `Find` also gets a search of its own.
    if (found == pixels_.end() || GuiPointer::HandlerCalls() != handler_calls_) return HitAt(pixel);
    return hits_[found - pixels_.begin()];
  }

 private:
  std::vector<Vec2> pixels_;
  std::vector<Handle<SceneObject>> hits_;
  uint64_t handler_calls_ = 0;
};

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
    const bool mouse_idle = std::ranges::none_of(Input::Touches(), &Touch::is_mouse);
    FindHits(mouse_idle);
    if (mouse_idle) FollowIdleMouse();
    for (const Touch& touch : Input::Touches()) Follow(touch);
    // Comes after the moves, so the wheel goes to what is under the mouse in this frame.
    if (Input::Wheel() != Vec2()) mouse_.TurnWheel(Input::Wheel());
  }

  void FindHits(bool mouse_idle) {
    pixels_.clear();
    // A mouse that is among the touches is left to `Follow`; a second `MoveTo` in one frame would
    // measure its delta from the first.
    if (mouse_idle && Input::HoverPosition()) pixels_.push_back(*Input::HoverPosition());
    for (const Touch& touch : Input::Touches()) pixels_.push_back(touch.position);
    hits_.Find(pixels_);
  }

  void FollowIdleMouse() {
    const std::optional<Vec2> position = Input::HoverPosition();
    position ? mouse_.MoveTo(*position, hits_.At(*position)) : mouse_.Leave();
    // Each touch followed after this overwrites it, so the mouse's answer stands only in a frame
    // without touches.
    newest_over_gui = mouse_.IsOverGui();
  }

  void Follow(const Touch& touch) {
    // A finger's pointer stays in the map after it lifts. When the id returns, the first move
    // jumps from the old position, and `Press` zeroes that delta.
    GuiPointer& pointer =
        touch.is_mouse ? mouse_ : fingers_.try_emplace(touch.finger_id, touch.finger_id).first->second;
    pointer.MoveTo(touch.position, hits_.At(touch.position));
    // Noted ahead of the handlers: a button that hides itself must still shield the world from its own touch.
    newest_over_gui = pointer.IsOverGui();
    if (newest_over_gui) fingers_over_gui.push_back(touch.finger_id);

    touch.phase == TouchPhase::Began ? pointer.Press() : pointer.Hold();
    if (!touch.IsOver()) return;
    // A touch that is over in another phase still ends its press and drag, but cannot click.
    pointer.Release(touch.phase == TouchPhase::Ended);
    if (!touch.is_mouse) pointer.Leave();
  }

  GuiPointer mouse_{kMouseId};
  std::map<int, GuiPointer> fingers_;
  std::vector<Vec2> pixels_;
  FrameHits hits_;
};

/// Each pixel goes to every canvas that is not behind the one that caught it so far.
void HitInBatch(std::span<const Vec2> pixels, std::span<Handle<SceneObject>> hits) {
  // The arrays hold `Canvas::kMostPixels` entries, so no caller may pass more; `HitAt` splits its
  // input to fit. A null in `front` means that nothing has caught the pixel yet.
  std::array<const Canvas*, Canvas::kMostPixels> front{};
  std::array<Vec2, Canvas::kMostPixels> asked;
  std::array<size_t, Canvas::kMostPixels> asker;
  std::array<SceneObject*, Canvas::kMostPixels> found;
  std::ranges::fill(hits, nullptr);
  for (const Canvas* canvas : Canvas::Running()) {
    size_t count = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Skipped pixels leave no gaps: if only the second of three is settled, `asker` becomes {0,
      // 2}, and `found[1]` belongs to pixel 2.
      if (front[i] && canvas->IsBehind(*front[i])) continue;
      asked[count] = pixels[i];
      asker[count++] = i;
    }
    canvas->HitAt(std::span(asked.data(), count), std::span(found.data(), count));
    for (size_t j = 0; j < count; ++j) {
      if (!found[j]) continue;
      front[asker[j]] = canvas;
      hits[asker[j]] = found[j];
    }
  }
}

/// Tries a grid of points over the widget, in rings from its middle outwards.
std::optional<Vec2> PressPointOn(const Widget& widget) {
  constexpr int kRings = 12;
  const Handle<Canvas> canvas = widget.GetComponentInParent<Canvas>();
  if (!canvas) return {};
  const Rect area = widget.GetRect(), screen = Rect::FromCorners({}, Screen::Size());
  for (int ring = 0; ring < kRings; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      // The top and bottom rows take every x, the rows between only the two sides: ring 2 has 2 *
      // 5 + 3 * 2 = 16 points. Ring 0 counts as a top row, so its step is 1 and not 0.
      for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
        // The outermost ring, 11, lies 11 / 23 = 0.478 of the size from the middle, just inside
        // the edge.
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
  // Constructing `Pointers` is what registers its update.
  AppWide<Pointers>();
}

bool IsPointerOverGui() {
  return AppWide<Pointers>().newest_over_gui;
}

bool IsPointerOverGui(int finger_id) {
  return std::ranges::count(AppWide<Pointers>().fingers_over_gui, finger_id) > 0;
}

Handle<SceneObject> HitAt(Vec2 pixel) {
  Handle<SceneObject> hit;
  HitAt(std::span(&pixel, 1), std::span(&hit, 1));
  return hit;
}

void HitAt(std::span<const Vec2> pixels, std::span<Handle<SceneObject>> hits) {
  constexpr size_t kBatch = Canvas::kMostPixels;
  for (size_t start = 0; start < pixels.size(); start += kBatch) {
    const size_t count = std::min(kBatch, pixels.size() - start);
    // Both spans are cut alike, so `hits` must be at least as long as `pixels`.
    HitInBatch(pixels.subspan(start, count), hits.subspan(start, count));
  }
}

std::optional<Vec2> FindPressPoint(const SceneObject& object) {
  // `PressPointOn` accepts only a hit on the widget's own object, so the widgets are tried one by
  // one.
  for (const Handle<Widget>& widget : object.GetComponentsInChildren<Widget>()) {
    if (std::optional<Vec2> pixel = PressPointOn(*widget)) return pixel;
  }
  return {};
}

}  // namespace engine::EventSystem
