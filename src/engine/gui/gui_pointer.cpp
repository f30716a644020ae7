/*
 * `MoveTo` records the position and the hit that the other calls work from. `Press` picks the
 * nearest handlers of each kind and keeps them, so a drag stays with its handlers wherever the
 * pointer goes. `Hold` turns a press into a drag once it has strayed far enough, and `Release`
 * ends whatever is still open.
 */
#include "engine/gui/gui_pointer.h"

#include "engine/gui/canvas.h"

namespace engine {
namespace {

/// In GUI units. Generous, because a child's tap wanders.
constexpr float kDragThreshold = 20;

template <class Handler>
void Collect(const SceneObject& object, std::vector<Handle<Handler>>& found) {
  ForEachRunning<Handler>(object, [&](Handler& handler) { found.emplace_back(handler); });
}

/// The handlers of the nearest object that has any, from `object` upwards.
template <class Handler>
std::vector<Handle<Handler>> Nearest(Handle<SceneObject> object) {
  std::vector<Handle<Handler>> found;
  for (; object && found.empty(); object = object->Parent()) Collect(*object, found);
  return found;
}

template <class Handler>
std::vector<Handle<Handler>> Without(std::vector<Handle<Handler>> all,
                                     const std::vector<Handle<Handler>>& some) {
  std::erase_if(all, [&](const Handle<Handler>& handler) { return std::ranges::count(some, handler) > 0; });
  return all;
}

template <class Handler>
const SceneObject* OwnerOf(const std::vector<Handle<Handler>>& handlers) {
  // `Collect` takes the handlers from one object at a time, so the first speaks for a list made by
  // `Nearest`.
  const auto component = handlers.empty() ? nullptr : handlers.front().template As<Component>();
  return component ? &component->Owner() : nullptr;
}

}  // namespace

template <class Handler>
void GuiPointer::Send(const Handlers<Handler>& handlers, void (Handler::*call)(const PointerEvent&)) const {
  for (const Handle<Handler>& handler : handlers) {
    // An earlier handler in the list may have destroyed this one.
    if (!handler) continue;
    // Counted before the call, so that a handler that throws counts too.
    ++handler_calls_;
    Guarded([&] { (*handler.*call)(event_); });
  }
}

void GuiPointer::MoveTo(Vec2 position, Handle<SceneObject> hit) {
  event_.delta = position - std::exchange(event_.position, position);
  HoverOver(hit);
}

void GuiPointer::HoverOver(Handle<SceneObject> hit) {
  if (std::exchange(event_.hit, hit) == hit) return;
  const Handlers<IHoverHandler> before = std::exchange(hovered_, {});
  // The whole chain of parents is hovered. Moving between two children of one panel therefore
  // sends the panel neither an end nor a start.
  for (Handle<SceneObject> object = hit; object; object = object->Parent()) Collect(*object, hovered_);
  Send(Without(before, hovered_), &IHoverHandler::OnHoverEnd);
  Send(Without(hovered_, before), &IHoverHandler::OnHoverStart);
}

void GuiPointer::Press() {
  event_.press_position = event_.position;
  event_.delta = {};
  pressed_ = Nearest<IPressHandler>(event_.hit);
  clickable_ = Nearest<IClickHandler>(event_.hit);
  draggable_ = Nearest<IDragHandler>(event_.hit);
  Send(pressed_, &IPressHandler::OnPressStart);
  Send(draggable_, &IDragHandler::OnDragPrepare);
}

void GuiPointer::Hold() {
  if (draggable_.empty() || event_.delta == Vec2()) return;
  if (!dragging_) {
    // The threshold scales with the canvas: at 2 pixels per unit a drag starts 40 pixels from the
    // press.
    if (Distance2D(event_.position, event_.press_position) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    StartDrag();
  }
  Send(draggable_, &IDragHandler::OnDragMove);
}

void GuiPointer::StartDrag() {
  dragging_ = true;
  // Once dragged, the press can no longer become a click.
  clickable_.clear();
  // The first drag calls cover the whole way from the press, so the distance below the threshold
  // is not lost.
  event_.delta = event_.position - event_.press_position;
  // A button inside a dragged list is let go here, while an object that handles both stays pressed
  // until the release.
  if (OwnerOf(pressed_) != OwnerOf(draggable_)) Send(std::exchange(pressed_, {}), &IPressHandler::OnPressEnd);
  Send(draggable_, &IDragHandler::OnDragStart);
}

void GuiPointer::Release(bool may_click) {
  Send(std::exchange(pressed_, {}), &IPressHandler::OnPressEnd);
  // The release must find the same handlers as the press. Two empty lists match as well, but then
  // nothing is called.
  if (may_click && clickable_ == Nearest<IClickHandler>(event_.hit))
    Send(clickable_, &IClickHandler::OnClicked);
  if (std::exchange(dragging_, false)) Send(draggable_, &IDragHandler::OnDragEnd);
  clickable_.clear();
  draggable_.clear();
}

void GuiPointer::TurnWheel(Vec2 notches) {
  event_.wheel = notches;
  Send(Nearest<IWheelHandler>(event_.hit), &IWheelHandler::OnWheel);
  // Later events of this pointer must not carry the wheel's turn.
  event_.wheel = {};
}

}  // namespace engine
