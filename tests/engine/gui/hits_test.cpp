/*
 * Compares the event system's search for the object under a pointer with a slow search written out
 * here from the plain rules. The slow one lists each running canvas in drawing order, walks that
 * list from the front and tests each object with all its parents up to the canvas. Both must agree
 * on a grid of points over a scene full of special cases. A second test checks that two fingers in
 * one frame are handled one after the other.
 */
#include <set>

#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/event_system.h"
#include "engine/gui/rect_mask.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

class Hits : public tests::GuiTest {
 protected:
  /// Whether a pointer at `pixel` stops at `object` by the plain rules, checked on its own: the object is
  /// active, and every object from it up to its canvas is shown at a size, lets no touch through and has the
  /// pixel within its mask, if it has one; and a widget of the object catches the pixel.
  static bool StopsAt(const SceneObject& object, const Canvas& canvas, Vec2 pixel) {
    if (!object.IsActiveInHierarchy()) return false;
    const Vec3 world = canvas.ScreenToWorld(pixel);
    // The walk ends only at the canvas's own object, so `object` must be that one or lie below it.
    // The canvas's object is itself checked before the walk stops, but groups and masks further up
    // have no say.
    for (const SceneObject* up = &object;; up = up->Parent().Get()) {
      const Vec2 scale = up->LocalScale();
      const CanvasGroup* group = FirstRunning<CanvasGroup>(*up);
      const RectMask* mask = FirstRunning<RectMask>(*up);
      // A scale of zero on one axis is enough to make the object flat, as with Shrunk and its [1,
      // 0].
      if (scale.x * scale.y == 0 || (group && !group->blocks_raycasts)) return false;
      if (mask && !mask->GetRect().Contains(Vec2(up->InverseTransformPoint(world)))) return false;
      if (up == &canvas.Owner()) break;
    }
    bool caught = false;
    // No scale up to the canvas is zero by now, so the point can be turned back into the object's
    // own space.
    const Vec2 local(object.InverseTransformPoint(world));
    ForEachRunning<Widget>(object, [&](const Widget& widget) { caught |= widget.Catches(local); });
    return caught;
  }

  /// The objects of a canvas as it draws them, back to front, without those of canvases within it.
  static void DrawOrder(const SceneObject& object, const Canvas& canvas,
                        std::vector<const SceneObject*>& order) {
    const Canvas* own = FirstRunning<Canvas>(object);
    // A canvas within this one is listed on its own turn, as Expected goes through all running
    // canvases. Popup and Top are thus missing from the outer list.
    if (own && own != &canvas) return;
    // A parent comes before its children and a child before its later siblings, so whatever stands
    // later in the list is drawn in front.
    order.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) DrawOrder(object.Child(i), canvas, order);
  }

  /// The frontmost object that stops a pointer at `pixel`, found by trying every object of every canvas.
  static const SceneObject* Expected(Vec2 pixel) {
    const Canvas* front = nullptr;
    const SceneObject* hit = nullptr;
    for (const Canvas* canvas : Canvas::Running()) {
      std::vector<const SceneObject*> order;
      DrawOrder(canvas->Owner(), *canvas, order);
      const auto stops = [&](const SceneObject* object) { return StopsAt(*object, *canvas, pixel); };
      const auto found = std::ranges::find_if(order.rbegin(), order.rend(), stops);
      // `front` is set only by a canvas that was hit. A canvas in front with nothing at this pixel
      // therefore does not hide those behind it.
      if (found == order.rend() || (front && canvas->IsBehind(*front))) continue;
      front = canvas;
      hit = *found;
    }
    return hit;
  }
};

TEST_F(Hits, AllPointersAtOnceFindWhatEveryObjectTriedInTurnFinds) {
  Show(
      R"(Back: {RectTransform: {size: [1200, 900]}, Image: {}},
          Holder: {position: [-500, 300], RectTransform: {size: [100, 100]},
                   children: {Out: {position: [150, 0], RectTransform: {size: [120, 60]}, Image: {}}}},
          Under: {position: [-100, 0], RectTransform: {size: [300, 300]}, Image: {}},
          Over: {position: [40, 40], rotation: 30, RectTransform: {size: [300, 200]}, Image: {}},
          Window: {position: [350, -150], RectTransform: {size: [200, 200]}, RectMask: {},
                   children: {Wide: {RectTransform: {size: [500, 100]}, Image: {},
                                     children: {Far: {position: [0, 70], RectTransform: {size: [60, 60]},
                                                      Image: {}}}}}},
          Hidden: {active: false, RectTransform: {anchor: Stretch}, Image: {}},
          Off: {position: [-400, -300], RectTransform: {size: [200, 200]}, Image: {enabled: false},
                children: {Dot: {RectTransform: {size: [40, 40]}, Image: {}}}},
          Pane: {position: [400, 300], RectTransform: {size: [200, 200]}, Image: {raycast_target: false}},
          Ghost: {position: [0, -350], CanvasGroup: {blocks_raycasts: false},
                  children: {Faint: {RectTransform: {size: [300, 100]}, Image: {}}}},
          Shrunk: {position: [-600, 0], scale: [1, 0],
                   children: {Flat: {RectTransform: {size: [100, 100]}, Image: {}}}},
          Arm: {position: [600, -400], rotation: 90, scale: 2,
                children: {Hand: {position: [40, 0], RectTransform: {size: [30, 20]}, Image: {}}}},
          Popup: {Canvas: {order: 1}, children: {Top: {position: [-100, 100], RectTransform: {size: [80, 80]},
                                                       Image: {}}}})");
  std::vector<Vec2> pixels;
  // 125 rows of 201 points make 25125 pixels, in steps of 10.
  for (float y = 0; y <= 1240; y += 10) {
    for (float x = 0; x <= 2000; x += 10) pixels.emplace_back(x, y);
  }
  std::vector<Handle<SceneObject>> hits(pixels.size());
  EventSystem::HitAt(pixels, hits);

  std::set<std::string> names;
  for (size_t i = 0; i < pixels.size(); ++i) {
    ASSERT_EQ(hits[i].Get(), Expected(pixels[i])) << pixels[i].x << ", " << pixels[i].y;
    // The single search is tried on a sample only. 37 shares no factor with the 201 points of a
    // row, so the sample drifts over all columns.
    if (i % 37 == 0) {
      ASSERT_EQ(EventSystem::HitAt(pixels[i]), hits[i]) << "alone";
    }
    if (hits[i]) names.insert(hits[i]->Name());
  }
  // Shows that the points did reach the special cases, since two searches that find nothing would
  // agree as well. Dot is hit although its parent's image is off, and Out although it lies outside
  // its parent. Pane, Faint, Flat and Hidden must be missing. The set sorts the names.
  EXPECT_THAT(names,
              testing::ElementsAre("Back", "Dot", "Far", "Hand", "Out", "Over", "Top", "Under", "Wide"));
}

TEST_F(Hits, AFingerMeetsWhatTheFingerBeforeItChangedInTheSameFrame) {
  Show(R"(Key: {position: [-300, 0], RectTransform: {size: [100, 100]}, Image: {},
                EventTrigger: {on_pointer_down: [{target: Cover, call: SetActive, argument: false}]}},
          Cover: {position: [300, 0], RectTransform: {size: [100, 100]}, Image: {}})");
  // Both presses go in before one step; the fixture's own Press would give each finger a frame to
  // itself.
  InputFeed::Press(0, kMiddle + Vec2(-300, 0));
  InputFeed::Press(1, kMiddle + Vec2(300, 0));
  Step();
  // The first finger's press switched Cover off, so the second finger, which is handled later,
  // finds nothing at its point.
  EXPECT_FALSE(canvas->Find("Cover")->IsActiveSelf());
  EXPECT_TRUE(EventSystem::IsPointerOverGui(0));
  EXPECT_FALSE(EventSystem::IsPointerOverGui(1));
}

}  // namespace
}  // namespace engine
