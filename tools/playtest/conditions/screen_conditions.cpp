#include "engine/gui/canvas.h"
#include "engine/gui/graphic.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/condition.h"
#include "tools/playtest/names.h"

namespace playtest {
namespace {

/// A pixel of slack, for edges that lie exactly on the screen's.
constexpr float kSlack = 1;

/// The screen's pixels around what a canvas or a camera shows of this rectangle of the world.
Rect Projected(const SceneObject& object, Rect world) {
  const Handle<Canvas> canvas = object.GetComponentInParent<Canvas>(Inactive::Include);
  std::optional<Rect> pixels;
  for (const Vec2& corner :
       {world.Min(), world.Max(), Vec2(world.x, world.Max().y), Vec2(world.Max().x, world.y)}) {
    const Vec2 pixel = canvas ? canvas->WorldToScreen(WithZ(corner, object.Position().z))
                              : PixelOf(object, corner - Vec2(object.Position()));
    Enclose(pixels, Rect::FromCorners(pixel, pixel));
  }
  return *pixels;
}

/// Where the object and all within it are drawn on the screen: its sprites and its GUI pictures and texts.
std::optional<Rect> DrawnOnScreen(const SceneObject& object) {
  std::optional<Rect> all;
  if (const auto sprites = DrawnBounds(object)) Enclose(all, Projected(object, *sprites));
  for (const Handle<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || graphic->color.a == 0) continue;
    const SceneObject& owner = graphic->Owner();
    const Rect local = graphic->GetRect();
    Enclose(all, Projected(owner, BoundsUnder(owner.LocalToWorld(), local)));
  }
  return all;
}

std::string Described(const SceneObject& object, const std::optional<Rect>& pixels) {
  if (!pixels) return object.Path() + " draws nothing";
  return fmt::format("{} is drawn from {:.0f},{:.0f} to {:.0f},{:.0f}", object.Path(), pixels->x, pixels->y,
                     pixels->Max().x, pixels->Max().y);
}

/// "whole Girl": all that it draws lies on the screen.
Verdict Whole(Session& session, Words& words) {
  const SceneObject& object = TheOneNamed(session, words.Next("an object"));
  const std::optional<Rect> pixels = DrawnOnScreen(object);
  const Rect screen = Grown(Rect::FromCorners({}, Screen::Size()), kSlack);
  const bool whole = pixels && screen.Contains(pixels->Min()) && screen.Contains(pixels->Max());
  return {whole, fmt::format("{}, on a screen of {}x{}", Described(object, pixels), Screen::Size().x,
                             Screen::Size().y)};
}

/// "apart Seal Doctor": what the two draw does not overlap on the screen.
Verdict Apart(Session& session, Words& words) {
  const SceneObject& first = TheOneNamed(session, words.Next("an object"));
  const SceneObject& second = TheOneNamed(session, words.Next("an object"));
  const std::optional<Rect> one = DrawnOnScreen(first), other = DrawnOnScreen(second);
  const bool apart = !one || !other || !Grown(*one, -kSlack).Overlaps(*other);
  return {apart, Described(first, one) + ", and " + Described(second, other)};
}

const Rows<Condition> kConditions{{"whole", Whole}, {"apart", Apart}};

}  // namespace
}  // namespace playtest
