/*
 * Brings a place into view sideways, as a player would with fingers. With no finger down, SwipeTo
 * drags a spare finger over bare wall, measuring again after each swipe until the camera is near
 * its goal. While the session's finger carries a thing with a GravityObject, PanAtEdge holds it
 * near the screen's edge instead and lets the camera follow. The scroller and the `scroll` verb
 * registered here both lead to these two.
 */
#include "tools/playtest/game/scrolling.h"

#include "engine/gui/event_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/objects/gravity_object.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr int kSpareFinger = 99;
constexpr int kMostSwipes = 20;
constexpr int kSwipeFrames = 6;
/// A finger that has rested this long leaves no glide.
constexpr float kRestSeconds = 0.62f;
constexpr float kCloseEnough = 0.1f;

// In screen widths, from the middle.
constexpr float kSwipeReach = 0.3f;
constexpr float kCalmReach = 0.35f;
constexpr float kEdgeReach = 0.49f;
constexpr float kLead = 0.06f;

/// Clear of the buttons in the corners, in screen heights.
constexpr float kCarryHeight = 0.55f;
constexpr int kStalledFrames = 20;
constexpr int kLongestCarry = 3000;

game::CameraControll& CameraControl() {
  if (!game::App::Instance()) throw Failure("the game has not been entered");
  return *game::App::Instance()->m_Camera;
}

Vec2 PixelAt(float from_middle, float height) {
  return Vec2(0.5f + from_middle, height) * Vec2(Screen::Size());
}

float FromMiddle(Vec2 pixel) {
  return pixel.x / Screen::Width() - 0.5f;
}

// Tries the heights of one column before moving aside, and takes the first pixel with neither GUI
// nor a physics object under it, so that the swipe grabs nothing.
Vec2 BareSpot(float from_middle) {
  for (const float nudge : {0.f, 0.05f, -0.05f, 0.1f, -0.1f}) {
    for (float height = 0.97f; height > 0.3f; height -= 0.04f) {
      const Vec2 pixel = PixelAt(from_middle + nudge, height);
      if (!EventSystem::HitAt(pixel) && !Physics::Pick(MainCamera().ScreenToWorld(WithZ(pixel, 0))))
        return pixel;
    }
  }
  throw Failure("there is no bare wall to scroll by");
}

// Moves the finger against the way the camera should go: 0.6 starts 0.3 widths right of the middle
// and ends 0.3 left of it, if no nudge was needed.
void Swipe(Session& session, float widths) {
  const Vec2 start = BareSpot(widths / 2);
  const Vec2 end = start - Vec2(widths * Screen::Width(), 0);
  session.Press(kSpareFinger, start);
  session.Step();
  for (int frame = 1; frame <= kSwipeFrames; ++frame) {
    session.Move(kSpareFinger, Lerp(start, end, static_cast<float>(frame) / kSwipeFrames));
    session.Step();
  }
  session.Wait(kRestSeconds);
  session.Release(kSpareFinger);
  session.Step();
}

/// Holds the carried thing towards the screen's edge until `place` is where the camera stands still.
void PanAtEdge(Session& session, const Place& place) {
  const Finger finger = session.FingerDown(session.finger);
  // How far the finger is from the held point on the screen; added below so that the thing itself,
  // not the finger, leads.
  const float grip = FromMiddle(finger.position) - FromMiddle(PixelOf(*finger.held, finger.grip));
  for (int frame = 0, stalled = 0; frame < kLongestCarry && stalled < kStalledFrames; ++frame) {
    const float goal = FromMiddle(place.Pixel());
    if (std::abs(goal) <= kCalmReach) return;
    // With no grip offset, a goal at 0.4 puts the finger at 0.46, and one at 0.8 is held to 0.49,
    // still on the screen.
    session.Move(session.finger,
                 PixelAt(Clamp(goal + Sign(goal) * kLead + grip, -kEdgeReach, kEdgeReach), kCarryHeight));
    const float before = MainCamera().Position().x;
    session.Step();
    // Counts still frames in a row, so a camera at its limit ends the loop without a failure.
    stalled = std::abs(MainCamera().Position().x - before) < 0.002f ? stalled + 1 : 0;
  }
}

bool ScrollAlongFloor(Session& session, const Place& place) {
  if (!game::App::Instance() || !place.IsInWorld()) return false;
  // Tests the height alone, with x set to 0, because scrolling sideways cannot mend a place that
  // is too high or low.
  if (!IsOnScreen({0, place.Pixel().y})) return false;
  if (!session.Fingers().contains(session.finger)) {
    SwipeTo(session, place.WorldPoint().x);
    return true;
  }
  const Handle<SceneObject> held = session.FingerDown(session.finger).held;
  if (!held || !held->GetComponent<game::GravityObject>()) return false;
  PanAtEdge(session, place);
  return true;
}

void ScrollVerb(Session& session, Words& words) {
  words.Require("to");
  SwipeTo(session, Place::Read(session, words).WorldPoint().x);
}

const Rows<Scroller> kScrollers{{"floor", ScrollAlongFloor}};
const Rows<Verb> kVerbs{{"scroll", ScrollVerb}};

}  // namespace

void SwipeTo(Session& session, float x) {
  // Limited first, as a goal beyond the camera's range would never be reached and would use up all
  // the swipes.
  const float goal = CameraControl().LimitPosition(false, {x, 0, 0}).x;
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    const float way = goal - MainCamera().Position().x;
    if (std::abs(way) < kCloseEnough) return;
    Swipe(session, Clamp(way / MainCamera().WorldRect().width, -2 * kSwipeReach, 2 * kSwipeReach));
  }
  throw Failure("swiping does not bring the camera to x = {}", goal);
}

}  // namespace playtest
