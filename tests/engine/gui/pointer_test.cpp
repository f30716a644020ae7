/*
 * Drives the event system with fingers, mouse and wheel and checks who hears what. A Listener on
 * the pressed object writes each call into a string, so the tests compare the calls and their
 * order in one go. Most tests press, move and release with a frame for each, then take the string
 * and start afresh. Others ask which object lies under a point, and the last ones drag, flick and
 * wheel a scrolling list.
 */
#include "engine/gui/button.h"
#include "engine/gui/event_system.h"
#include "engine/gui/event_trigger.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/text.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

/// Notes what it hears.
struct Listener : Component, IHoverHandler, IPressHandler, IClickHandler {
  void OnHoverStart(const PointerEvent&) override { heard += "enter "; }
  void OnHoverEnd(const PointerEvent&) override { heard += "leave "; }
  void OnPressStart(const PointerEvent&) override { heard += "down "; }
  void OnPressEnd(const PointerEvent&) override { heard += "up "; }
  void OnClicked(const PointerEvent&) override { heard += "click "; }
  // Hands over the notes and empties them, so that the next check sees only what came after this
  // one.
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

class Pointers : public tests::GuiTest {
 protected:
  Listener& ShowKey() {
    Show(
        R"(Key: {Button: {}, EventTrigger: {}, children: {Face: {RectTransform: {size: [200, 200]}, Image: {}}}})");
    return *canvas->Find("Key")->AddComponent<Listener>();
  }

  static std::string NameAt(Vec2 point) {
    const auto hit = EventSystem::HitAt(kMiddle + point);
    return hit ? hit->Name() : "";
  }
};

TEST_F(Pointers, AFingerHoversAroundItsPressAndItsReleaseGoesToThePressedObject) {
  Listener& key = ShowKey();
  Press({0, 0});
  EXPECT_NE(Get<Graphic>("Key/Face").tint, Color());
  MoveTo({60, 0});
  Release();
  // Still over the key after 60 units, so the release is a click. A finger that lifts also stops
  // hovering, hence the "leave" at the end.
  EXPECT_EQ(key.Take(), "enter down up click leave ");
  EXPECT_EQ(Get<Graphic>("Key/Face").tint, Color());

  Press({0, 0});
  MoveTo({300, 0});
  Release();
  // The release outside still reaches the key that was pressed, but is no click.
  EXPECT_EQ(key.Take(), "enter down leave up ");

  Press({300, 0});
  MoveTo({0, 0});
  Release();
  // A press that began elsewhere gives hovering only, with neither "down" nor "up".
  EXPECT_EQ(key.Take(), "enter leave ");

  Press({0, 0});
  InputFeed::CancelAll();
  Step();
  // A cancelled press is ended properly, without a click.
  EXPECT_EQ(key.Take(), "enter down up leave ");

  Press({0, 0});
  key.SetEnabled(false);
  Release();
  // A listener switched off in the middle of a press still hears the end of what it had begun.
  EXPECT_EQ(key.Take(), "enter down up leave ");
}

TEST_F(Pointers, TheMouseGoesOnHoveringAfterAClick) {
  Listener& key = ShowKey();
  InputFeed::MoveMouse(kMiddle);
  Step();
  // Press and release arrive in the same frame, and both must be heard.
  InputFeed::Press(InputFeed::kMouse, kMiddle);
  InputFeed::Release(InputFeed::kMouse);
  Step(3);
  EXPECT_EQ(key.Take(), "enter down up click ");
  InputFeed::EndHover();
  Step();
  EXPECT_EQ(key.Take(), "leave ");
}

TEST_F(Pointers, AButtonClicksOnlyWhileInteractableAndMayDestroyItself) {
  ShowKey();
  int clicks = 0;
  Get<EventTrigger>("Key").On(EventTriggerType::PointerUp).Add([&] { clicks += 10; });
  Get<Button>("Key").on_click.Add([&] {
    ++clicks;
    DestroyImmediate(canvas);
  });
  // The order matters: the click in the second round destroys the key.
  for (const bool interactable : {false, true}) {
    Get<Button>("Key").SetInteractable(interactable);
    Press({0, 0});
    Press({500, 0}, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGui(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGui(1));
    Release(1);
    Release();
    // In the frame of its release the finger still counts as over the GUI, even when the click has
    // just destroyed the key. The next frame ends that.
    EXPECT_TRUE(EventSystem::IsPointerOverGui());
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGui());
  }
  // Both rounds give 10 for the PointerUp, which does not depend on the button being interactable,
  // and only the second adds 1 for a click.
  EXPECT_EQ(clicks, 21);
}

TEST_F(Pointers, ACopyMadeDuringAPressStartsUnpressed) {
  Listener& key = ShowKey();
  int clicks = 0;
  Get<Button>("Key").on_click.Add([&] { ++clicks; });
  Press({0, 0});
  // The copy is made while the original is tinted by its press, and must not take over that tint.
  const auto copy = Instantiate(*canvas->Find("Key"), canvas);
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({500, 0});
  Step();
  EXPECT_EQ(copy->Find("Face")->GetComponent<Graphic>()->tint, Color());
  EXPECT_FALSE(copy->GetComponent<Listener>()) << "a handler is no part of the copy";

  Release();
  EXPECT_EQ(key.Take(), "enter down up click leave ");
  EXPECT_EQ(clicks, 1);
  Press({500, 0});
  EXPECT_NE(copy->Find("Face")->GetComponent<Graphic>()->tint, Color());
  Release();
  EXPECT_EQ(clicks, 1) << "the copy has the button's bindings, not its listeners";
}

TEST_F(Pointers, TheFrontmostCatchingObjectIsHit) {
  Show(
      R"(Popup: {Canvas: {order: 1}, children: {Top: {position: [0, 300], RectTransform: {size: [50, 50]}, Image: {}}}},
          Back: {RectTransform: {size: [800, 800]}, Image: {color: "#00000000"}},
          Bar: {rotation: 90, RectTransform: {size: [400, 20]}, Image: {}},
          Cover: {RectTransform: {size: [100, 100]}, Image: {}},
          Window: {position: [200, 0], RectTransform: {size: [50, 50]}, RectMask: {},
                   children: {Wide: {RectTransform: {size: [200, 200]}, Image: {}}}},
          Link: {position: [-200, 0], Text: {text: "<link=terms>Terms</link><br>apply"}},
          Ghost: {CanvasGroup: {blocks_raycasts: false}, RectTransform: {anchor: Stretch}, Image: {}},
          Shrunk: {scale: 0, RectTransform: {anchor: Stretch}, Image: {}},
          Arm: {position: [-300, -200], rotation: 90, scale: 2,
                children: {Hand: {position: [50, 0], RectTransform: {size: [20, 20]}, Image: {}}}})");
  // Popup comes first in the tree but wins by its canvas order. Back catches although it is fully
  // transparent. At (150, 0) Wide is clipped, as Window reaches only from 175 to 225. In Link only
  // the first line catches. Hand sits 50 units along an arm that is turned upwards and doubled, so
  // at (-300, -200 + 100).
  const std::pair<Vec2, const char*> cases[] = {
      {{0, 300}, "Top"},      {{0, 0}, "Cover"},     {{0, 150}, "Bar"},     {{150, 0}, "Back"},
      {{200, 0}, "Wide"},     {{-200, 26}, "Link"},  {{-200, -26}, "Back"}, {{500, 0}, ""},
      {{-300, -100}, "Hand"}, {{-250, -200}, "Back"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name);
  EXPECT_EQ(Get<Text>("Link").LinkAt(kMiddle + Vec2(-200, 26)), "terms");

  // Cover hides the middle of Bar, so the point found must lie on a part that is free. NameAt adds
  // the middle again, hence the subtraction.
  EXPECT_EQ(NameAt(EventSystem::FindPressPoint(*canvas->Find("Bar")).value() - kMiddle), "Bar");
  EXPECT_EQ(EventSystem::FindPressPoint(*canvas->Find("Ghost")), std::nullopt);
}

TEST_F(Pointers, PartsSwitchedOffNeitherClipNorLetTouchesThrough) {
  Show(
      R"(Window: {position: [-200, 0], RectTransform: {size: [50, 50]}, RectMask: {enabled: false},
                   children: {Wide: {RectTransform: {size: [200, 200]}, Image: {}}}},
          Ghost: {position: [200, 0], CanvasGroup: {enabled: false, blocks_raycasts: false},
                  RectTransform: {size: [100, 100]}, Image: {}})");
  // (-280, 0) lies outside Window but within Wide, so it is hit only if the disabled mask does not
  // clip.
  const std::pair<Vec2, const char*> cases[] = {{{-280, 0}, "Wide"}, {{200, 0}, "Ghost"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << name;
}

class Scrolling : public tests::GuiTest {
 protected:
  Scrolling() {
    Show(R"(List: {RectTransform: {size: [400, 400]}, ScrollView: {},
            children: {Content: {RectTransform: {anchor: StretchTop, size: [0, 1400]}, Image: {}}}})");
  }

  ScrollView& List() const { return Get<ScrollView>("List"); }
  // The content's top edge rises above the list's as it scrolls, from 0 to 1400 - 400 = 1000.
  float Scrolled() const { return -PlaceOf("List/Content").y; }
};

TEST_F(Scrolling, ADragTakesOverFromAPressAndAFlickGlidesOn) {
  Listener& row = *canvas->Find("List/Content")->AddComponent<Listener>();
  Press({0, -100});
  MoveTo({0, -90});
  Release();
  EXPECT_EQ(row.Take(), "enter down up click leave ");
  // A move of 10 units is still a click and scrolls nothing.
  EXPECT_EQ(Scrolled(), 0);

  Press({0, -100});
  MoveTo({80, 100});
  // Holding still before the release takes the speed out, so nothing glides on afterwards.
  Advance(0.5f);
  Release();
  Advance(0.5f);
  // The drag takes the press away from the row: "up" comes without a click.
  EXPECT_EQ(row.Take(), "enter down up leave ");
  EXPECT_THAT(PlaceOf("List/Content"), Is(0, -200, 400, 1400));
  // 1 is the top and 0 the bottom: 1 - 200 / 1000.
  EXPECT_FLOAT_EQ(List().VerticalNormalizedPosition(), 0.8f);

  Press({0, -100});
  for (const float y : {0, 100, 200}) MoveTo({0, y});
  Release();
  Advance(1);
  // The finger moves 300 units, from 200 to 500, and is lifted at speed; gliding covers the rest
  // and stops at the end.
  EXPECT_FLOAT_EQ(Scrolled(), 1000);
}

TEST_F(Scrolling, TheWheelScrollsAndShrunkenContentComesBackIntoView) {
  std::vector<float> reported;
  List().on_value_changed.Add([&](Vec2 position) { reported.push_back(position.y); });
  InputFeed::MoveMouse(kMiddle);
  InputFeed::TurnWheel({0, -2});
  Step(3);
  List().SetVerticalNormalizedPosition(0);
  // Setting the position takes effect at once, with no frame between.
  EXPECT_FLOAT_EQ(Scrolled(), 1000);
  Get("List/Content").SetSize(kVertical, 100);
  Step(3);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  // One report for each change: two notches of 120 units give 1 - 240 / 1000 = 0.76, then the jump
  // to the bottom gives 0. Content shorter than the list goes back to the top, which gives 1.
  EXPECT_THAT(reported, testing::ElementsAre(testing::FloatEq(0.76f), 0, 1));
}

}  // namespace
}  // namespace engine
