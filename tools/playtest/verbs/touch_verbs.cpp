/*
 * Turns script lines into finger gestures. Tap, drag and fling put the finger down and lift it
 * within one line, while press, move and release spread a gesture over several. `ReadGoal` works
 * from the finger in `session.finger`, which the "finger" verb swaps for the length of one other
 * verb.
 */
#include "engine/input/input_feed.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr float kTapSeconds = 0.06f;
constexpr float kDragSeconds = 0.4f;
constexpr float kFlingSeconds = 0.12f;

/// "to PLACE", or "by X,Y" in world units.
Place ReadGoal(const Session& session, Words& words) {
  if (!words.Accept("by")) {
    words.Require("to");
    return Place::Read(session, words);
  }
  const Finger& finger = session.FingerDown(session.finger);
  // "by" counts from the held object's position plus the grip, or from the finger's own point in
  // the world if it holds nothing. From 2,1 the words "by 3,0" lead to 5,1.
  const Vec2 from = finger.held ? Vec2(finger.held->Position()) + finger.grip
                                : Vec2(MainCamera().ScreenToWorld(WithZ(finger.position, 0)));
  return Place::InWorld(from + NextPoint(words));
}

void Press(Session& session, Words& words) {
  session.Start();
  PressOn(session, Place::Read(session, words));
}

void Move(Session& session, Words& words) {
  const Place goal = ReadGoal(session, words);
  CarryTo(session, goal, words.NumberAfter("in", kDragSeconds));
}

void Release(Session& session, Words&) {
  Lift(session);
}

void Tap(Session& session, Words& words) {
  Press(session, words);
  session.Wait(words.NumberAfter("for", kTapSeconds));
  Lift(session);
}

// The press must come before the goal is read, because "by" measures from a finger that is already
// down.
void Drag(Session& session, Words& words) {
  Press(session, words);
  Move(session, words);
  Lift(session);
}

void Fling(Session& session, Words& words) {
  Press(session, words);
  const Place goal = ReadGoal(session, words);
  GlideTo(session, goal, words.NumberAfter("in", kFlingSeconds));
  Lift(session);
}

// The rest of the line is a whole verb of its own, as in "finger 2 tap ...", and the former finger
// returns after it.
void WithFinger(Session& session, Words& words) {
  const int usual = std::exchange(session.finger, ToInt(words.Number("a finger's number")));
  NextRow<Verb>(words, "a verb")(session, words);
  session.finger = usual;
}

void Back(Session& session, Words&) {
  session.Start();
  session.journal.TurnPage();
  // The press is fed in before the step, so that this frame can take it up.
  InputFeed::PressBack();
  session.Step();
}

const Rows<Verb> kVerbs{{"press", Press}, {"move", Move},   {"release", Release},   {"tap", Tap},
                        {"drag", Drag},   {"fling", Fling}, {"finger", WithFinger}, {"back", Back}};

}  // namespace
}  // namespace playtest
