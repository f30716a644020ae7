/*
 * Scrolls by moving the content's anchored position, with the offset measured as what is hidden
 * beyond the window's left and top edges. Dragging, the wheel and gliding go through `Push` to
 * `ScrollTo`, which limits the offset, moves the content and announces changes. Drag events also
 * add up their distance, from which `OnLateFrame` derives the speed for the glide after release.
 */
#include "engine/gui/scroll_view.h"

#include "engine/gui/rect_mask.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 10;
/// How quickly, per second, the speed of a flick follows the finger's.
constexpr float kFlickResponse = 20;
/// Smaller moves are rounding errors.
constexpr float kLeastMove = 0.01f;

/// Between a move of the content, y up, and a change of what is hidden at the left and the top.
const Vec2 kHiddenPerMove(-1, 1);

}  // namespace

DEFINE_TYPE(ScrollView) {
  FIELD(content);
  FIELD(horizontal);
  FIELD(vertical);
  FIELD(wheel_step);
  FIELD(more_above);
  FIELD(more_below);
}

void ScrollView::OnLoaded() {
  Widget::OnLoaded();
  if (!content && Owner().ChildCount() > 0) content = Owner().Child(0).GetOrAddComponent<RectTransform>();
  Viewport().Owner().GetOrAddComponent<RectMask>();
}

RectTransform& ScrollView::Viewport() const {
  return content ? *content->Owner().Parent()->GetOrAddComponent<RectTransform>() : GetRectTransform();
}

Rect ScrollView::ContentBounds() const {
  if (!content) return GetRect();
  const Vec2 position = content->Owner().LocalPosition(), scale = content->Owner().LocalScale();
  return Rect::FromCorners(position + content->GetRect().Min() * scale,
                           position + content->GetRect().Max() * scale);
}

Vec2 ScrollView::Range() const {
  return glm::max(ContentBounds().Size() - Viewport().Size(), 0.f);
}

Vec2 ScrollView::Scrolled() const {
  const Rect window = Viewport().GetRect(), bounds = ContentBounds();
  // Y points up, so the part hidden above is the content's top minus the window's: 30 against 0
  // means 30 hidden.
  return {window.x - bounds.x, bounds.Max().y - window.Max().y};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range(), scrolled = Scrolled();
  return {InverseLerp(0, range.x, scrolled.x), 1 - InverseLerp(0, range.y, scrolled.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity_ = {};
  ScrollTo(Range() * Vec2(position.x, 1 - position.y));
}

void ScrollView::ScrollTo(Vec2 scrolled) {
  if (!content) return;
  const Vec2 range = Range();
  // Written so that NaN counts as the start.
  const Vec2 allowed(std::min(std::max(0.f, scrolled.x), range.x),
                     std::min(std::max(0.f, scrolled.y), range.y));
  // An axis that is switched off gets no move. Going from 30 to 50 hidden above moves the content
  // up by 20; the same at the left moves it by -20.
  const Vec2 move = (allowed - Scrolled()) * kHiddenPerMove * Vec2(horizontal, vertical);
  if (glm::length(move) > kLeastMove) content->SetAnchoredPosition(content->AnchoredPosition() + move);

  // Compares with the last announced state, not the last call, so that tiny moves add up until
  // they are worth announcing.
  if (range == announced_range_ && Distance2D(Scrolled(), announced_scrolled_) <= kLeastMove) return;
  announced_range_ = range;
  // Stored before the event, so that a listener that scrolls again compares with the current
  // state.
  announced_scrolled_ = Scrolled();
  on_value_changed.Invoke(NormalizedPosition());
}

void ScrollView::Push(Vec2 distance) {
  ScrollTo(Scrolled() + distance * kHiddenPerMove);
}

void ScrollView::OnDragPrepare(const PointerEvent&) {
  velocity_ = {};
}

void ScrollView::OnDragStart(const PointerEvent& event) {
  if (IsActiveAndEnabled()) dragging_pointer_ = event.pointer_id;
}

void ScrollView::OnDragMove(const PointerEvent& event) {
  if (dragging_pointer_ != event.pointer_id) return;
  // Converts two points and subtracts them, which turns a distance in pixels into one in local
  // units.
  const Vec2 distance = ScreenToLocal(event.position) - ScreenToLocal(event.position - event.delta);
  dragged_this_frame_ += distance;
  Push(distance);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (dragging_pointer_ == event.pointer_id) dragging_pointer_.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = {};
  // Without vertical scrolling the wheel scrolls sideways: one notch towards the user, y = -1,
  // becomes x = 1 and pushes the content left by `wheel_step`.
  const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  Push(-notches * wheel_step);
}

void ScrollView::OnDeactivated() {
  Widget::OnDeactivated();
  dragging_pointer_.reset();
  velocity_ = {};
}

// Pushing by nothing still pulls content that has shrunk back into view.
void ScrollView::OnLateFrame() {
  const float time = Time::UnscaledDelta();
  const Vec2 dragged = std::exchange(dragged_this_frame_, {});
  // The second test catches a drag that ended during this frame, whose last movement still counts
  // towards the flick.
  if (dragging_pointer_ || dragged != Vec2()) {
    // Blending evens out jerky movement: at 60 frames a second the speed goes a third of the way
    // to the finger's. A frame of no length would divide by zero.
    if (time > 0) velocity_ = Lerp(velocity_, dragged / time, kFlickResponse * time);
  } else {
    // The power makes the decay independent of the frame rate: 1000 falls to 50 after a second,
    // however many frames that took.
    velocity_ *= std::pow(kSpeedLeftAfterASecond, time);
    // The decay alone would only approach zero, so a slow glide is ended here.
    if (glm::length(velocity_) < kRestingSpeed) velocity_ = {};
    Push(velocity_ * time);
  }
  ShowWhatLiesBeyond();
}

void ScrollView::ShowWhatLiesBeyond() const {
  // With a range of 100 and 30 hidden above, 70 lie below.
  const float hidden_above = Scrolled().y, hidden_below = Range().y - hidden_above;
  if (more_above) more_above->SetActive(vertical && hidden_above > kLeastMove);
  if (more_below) more_below->SetActive(vertical && hidden_below > kLeastMove);
}

}  // namespace engine
