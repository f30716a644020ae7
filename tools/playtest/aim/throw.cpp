#include "tools/playtest/aim/throw.h"

#include "engine/platform/screen.h"
#include "game/world/objects/interactable_object.h"
#include "tools/playtest/aim/picture.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/monkey/landing.h"

namespace playtest {
namespace {

constexpr int kCarryFrames = 15;
/// Long enough for a carried thing to catch up and for the places that it touches to offer themselves.
constexpr float kRestSeconds = 0.3f;
/// In screen heights: a thing further than this from where it is carried to is not following the finger.
constexpr float kLargestCorrection = 0.25f;
/// Long enough for what is picked up to take the shape that it has in the hand.
constexpr float kSettleSeconds = 0.1f;

Vec2 PixelAt(Vec2 point) {
  return MainCamera().WorldToScreen(WithZ(point, 0));
}

}  // namespace

bool Throw::Grab(Session& session, SceneObject& thing) {
  const std::optional<Rect> picture = PictureOf(thing);
  Aim aim = picture ? AimAt(thing, picture->Center()) : Aim{};
  if (!aim.pixel) aim = AimAt(thing);
  if (!aim.pixel) {
    obstacle = aim.obstacle;
    return false;
  }
  thing_ = thing;
  session.Press(session.finger, *aim.pixel, &thing);
  session.Step();
  // A person picked out of a seat stands up in the hand; it is the middle of what the child now holds that it
  // aims.
  session.Wait(kSettleSeconds);
  const std::optional<Rect> held = thing_ ? PictureOf(*thing_) : std::nullopt;
  const Vec2 middle = held ? held->Center() : Vec2(MainCamera().ScreenToWorld(WithZ(*aim.pixel, 0)));
  grip_ = thing_ ? middle - Vec2(thing_->Position()) : Vec2();
  return true;
}

void Throw::LetGoOver(Session& session, SceneObject& place, Vec2 fraction) {
  // A place may move while the thing comes near, as a hand rises to take it: the finger follows.
  Carry(session, [&place, fraction] {
    const Rect picture = PictureOfPlace(place);
    return picture.Center() + fraction * picture.Size();
  });
  if (thing_) {
    distance = Distance2D(thing_->Position(), place.Position());
    winner = ReleaseTaker(*thing_);
    const auto held = thing_->GetComponent<game::InteractableObject>();
    offered = held && held->m_ExtraUpEvent.Contains(place);
  }
  Lift(session);
}

void Throw::SetDown(Session& session, Vec2 point) {
  Carry(session, [point] { return point; });
  Lift(session);
}

void Throw::Carry(Session& session, const std::function<Vec2()>& goal) {
  const Vec2 start = session.FingerDown(session.finger).position;
  const Vec2 hold = thing_ ? start - PixelAt(Vec2(thing_->Position()) + grip_) : Vec2();
  const auto move = [&session](Vec2 pixel) {
    session.Move(session.finger, glm::clamp(pixel, Vec2(), Vec2(Screen::Size() - 1)));
    session.Step();
  };
  for (int frame = 1; frame <= kCarryFrames; ++frame)
    move(Lerp(start, PixelAt(goal()) + hold, static_cast<float>(frame) / kCarryFrames));
  session.Wait(kRestSeconds);
  if (!thing_) return;
  // A thing may swing, or hang from the finger a little off where it was pressed. One that stops, as a person
  // stops at the floor's front edge, is not pushed after.
  const Vec2 miss = PixelAt(goal()) - PixelAt(Vec2(thing_->Position()) + grip_);
  if (glm::length(miss) < 1 || glm::length(miss) > kLargestCorrection * Screen::Height()) return;
  move(session.FingerDown(session.finger).position + miss);
  session.Wait(kRestSeconds);
}

}  // namespace playtest
