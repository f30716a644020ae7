#include "tools/playtest/gestures.h"

#include "engine/platform/screen.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/table.h"

namespace playtest {
namespace {

/// Long enough for a carried thing to catch up and lose its swing.
constexpr float kRestSeconds = 0.2f;
/// In screen heights. A thing that ends up further from its goal than this is not following the finger.
constexpr float kLargestCorrection = 0.25f;

void Scroll(Session& session, const Place& place) {
  for (const auto& [name, scroller] : Table<Scroller>()) {
    if (scroller(session, place)) return;
  }
}

/// What is inactive shows nowhere, whatever pixel its position comes to: one waiting in the shut strip, say.
void RequireActive(const Place& place) {
  const Handle<SceneObject> object = place.ByObject();
  if (!object || object->IsActiveInHierarchy()) return;
  Handle<SceneObject> switched_off = object;
  for (Handle<SceneObject> above = object; above; above = above->Parent()) {
    if (!above->IsActiveSelf()) switched_off = above;
  }
  throw Failure("that is inactive, since {} is", switched_off->Path());
}

void BringIntoView(Session& session, const Place& place) {
  RequireActive(place);
  if (!IsOnScreen(place.Pixel())) Scroll(session, place);
  if (const Vec2 pixel = place.Pixel(); !IsOnScreen(pixel)) {
    throw Failure("that is off the screen, at pixel {:.0f},{:.0f}", pixel.x, pixel.y);
  }
}

void MoveFinger(Session& session, Vec2 pixel) {
  session.Move(session.finger, glm::clamp(pixel, Vec2(), Vec2(Screen::Size() - 1)));
  session.Step();
}

/// The pixel that is to arrive at a glide's goal.
Vec2 Tip(const Session& session) {
  const Finger& finger = session.FingerDown(session.finger);
  return finger.held ? PixelOf(*finger.held, finger.grip) : finger.position;
}

}  // namespace

void PressOn(Session& session, const Place& place) {
  if (const Handle<SceneObject> object = place.Object()) {
    if (!AimAt(*object).pixel) Scroll(session, place);
    const Aim aim = AimAt(*object);
    if (!aim.pixel) throw Failure("no finger can get at {}: {}", object->Path(), aim.obstacle);
    session.Press(session.finger, *aim.pixel, IsGui(*object) ? nullptr : object);
  } else {
    BringIntoView(session, place);
    // A thing pressed beside its name is carried by that point, if the finger gets it there.
    const Handle<SceneObject> beside = place.ByObject();
    if (beside && !IsGui(*beside) && AimAt(*beside, place.WorldPoint()).pixel)
      session.Press(session.finger, place.Pixel(), beside, place.WorldPoint() - Vec2(beside->Position()));
    else
      session.Press(session.finger, place.Pixel());
  }
  session.Step();
}

void GlideTo(Session& session, const Place& place, float seconds) {
  // A place may be on the screen and yet so near its edge that a thing held there would move the view.
  if (session.FingerDown(session.finger).held) Scroll(session, place);
  BringIntoView(session, place);
  const Vec2 start = session.FingerDown(session.finger).position;
  const Vec2 grip = start - Tip(session);
  const Vec2 first_goal = place.Pixel();
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // An empty finger may be pulling the view along, and would chase a point of the world for ever.
    const Vec2 goal = session.FingerDown(session.finger).held ? place.Pixel() : first_goal;
    MoveFinger(session, Lerp(start, goal + grip, static_cast<float>(frame) / frames));
  }
}

void CarryTo(Session& session, const Place& place, float seconds) {
  GlideTo(session, place, seconds);
  session.Wait(kRestSeconds);
  const Finger finger = session.FingerDown(session.finger);
  if (!finger.held) return;
  const Vec2 miss = place.Pixel() - Tip(session);
  if (glm::length(miss) < 1 || glm::length(miss) > kLargestCorrection * Screen::Height()) return;
  MoveFinger(session, finger.position + miss);
  session.Wait(kRestSeconds);
}

void Lift(Session& session) {
  session.Release(session.finger);
  session.Step();
}

}  // namespace playtest
