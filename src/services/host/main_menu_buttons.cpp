/*
 * Builds a main menu button as two objects: an outer one that the layout positions, and inside it
 * the button, which a tween moves. The `show` value drives the tween, and the owner's tracker ties
 * the tween, the subscription and the click handler to the owner's life.
 */
#include "services/host/main_menu_buttons.h"

#include "engine/gui/rect_transform.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/tween/tween_manager.h"
#include "library/tween/tweeners.h"
#include "library/ui/layout_fitters.h"

namespace services {
namespace {

constexpr float kSlideDistance = 400, kSlideSeconds = 1;

}  // namespace

void MainMenuButtons::SetupMainMenuUiElement(SceneObject& parent, const UIButton& button_template,
                                             std::function<void()> on_click, const IRxVal<bool>& show,
                                             float hide_direction_y, SceneObject& owner) {
  // The layout places this one, which leaves the button free to move.
  const Handle<SceneObject> place = SceneObject::Create(button_template.Name() + " parent (created)", parent);
  place->AddComponent<RectTransform>();
  place->AddComponent<LayoutSizePassthrough>();

  const Handle<UIButton> button = Instantiate(button_template, place);
  RectTransform& rect = *button->GetComponent<RectTransform>();
  // Stretched anchors with no size difference make the button fill its place exactly.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});

  const ITracker tracker = AsDisposableTracker(owner);
  // A direction of 1 hides the button at (0, 400), and -1 at (0, -400).
  const Vec2 hidden(0, hide_direction_y * kSlideDistance);
  const TweenManagerPtr slide =
      managed(TweenerFn::tweenAnchoredPosition(rect, hidden, {0, 0}, Eases::linear, kSlideSeconds), tracker,
              TweenManager::Loop::single());
  // Start from the hidden end before subscribing, so that the first value received moves the
  // button from there.
  slide->stopAndResetToStart();
  show.Subscribe(tracker, [slide](bool shown) { slide->resume(shown); });
  button->Apply(UIButton::Data(std::move(on_click)), tracker);
}

}  // namespace services
