#pragma once

#include "engine/gui/rect_transform.h"
#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "tests/support/scene_test.h"

namespace tests {

/// A canvas of 2000 by 1240 units, on a screen with one pixel to the unit.
class GuiTest : public SceneTest {
 protected:
  GuiTest() { engine::Screen::SetSize({2000, 1240}); }

  /// Makes the canvas, with these children, and lays it out.
  void Show(std::string_view children) {
    canvas = Make(fmt::format("{{Canvas: {{}}, children: {{{}}}}}", children));
    Step();
  }

  template <class T = engine::RectTransform>
  T& Get(std::string_view path) const {
    return *canvas->Find(path)->GetComponent<T>();
  }

  /// Left, top, width and height, from the top left corner of the parent's rectangle.
  engine::Vec4 PlaceOf(std::string_view path) const {
    const engine::RectTransform& rect = Get(path);
    const engine::Vec2 pivot = rect.Owner().LocalPosition();
    return {pivot.x + rect.GetRect().x - rect.ParentRect().x,
            rect.ParentRect().Max().y - pivot.y - rect.GetRect().Max().y, rect.Size()};
  }

  static auto Is(float left, float top, float width, float height) {
    return IsNear(engine::Vec4(left, top, width, height), 0.01f);
  }

  // Each takes one frame. Points count from the middle of the screen.
  static void Press(engine::Vec2 point, int finger = 0) {
    engine::InputFeed::Press(finger, kMiddle + point);
    Step();
  }
  static void MoveTo(engine::Vec2 point, int finger = 0) {
    engine::InputFeed::Move(finger, kMiddle + point);
    Step();
  }
  static void Release(int finger = 0) {
    engine::InputFeed::Release(finger);
    Step();
  }

  static inline const engine::Vec2 kMiddle{1000, 620};
  engine::Handle<engine::SceneObject> canvas;
};

}  // namespace tests
