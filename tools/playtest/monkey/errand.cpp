/*
 * Draws a pair at random, a thing on the current floor and a place on another floor that wants it,
 * and plays the trip between them as script lines. The lines find their objects through the
 * session's nicknames, so each nickname is set before the line that speaks it, and all are erased
 * once the trip is over or given up. Reach hears of the errand at its start, and of where the
 * thing ends up just before the release.
 */
#include "tools/playtest/monkey/errand.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/camera/elevator_button.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/objects/ordered_object.h"
#include "game/world/tweens/pose_tweens.h"
#include "tools/playtest/game/on_view.h"
#include "tools/playtest/monkey/landing.h"
#include "tools/playtest/monkey/wants.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using namespace game;

// In seconds of session time. At half a second a turn, Ride looks 30 times before it throws.
constexpr float kLongestRide = 15;

int FloorOf(const SceneObject& object) {
  const auto prop = object.GetComponentInParent<OrderedObject>(Inactive::Include);
  return prop ? prop->m_Floor() : OrderedObject::kNoFloor;
}

CameraControll& Building() {
  return *App::Instance()->m_Camera;
}

bool CanRide(const SceneObject& thing) {
  const auto movable = thing.GetComponent<GravityObject>();
  return movable && movable->m_CanDrag && movable->m_CanChangeFloor;
}

struct Errand {
  Handle<SceneObject> thing, place;
};

/// A place on another floor, and a thing on this one that it wants.
Errand Choose(Dice& dice) {
  const int here = Building().m_CurrentFloor;
  const std::vector<Handle<SceneObject>> riders = OnThisFloor(CanRide);
  std::vector<Errand> errands;
  // Inactive colliders are searched too, so a place that is switched off can still be chosen. A
  // place with two colliders is met twice, which makes its pairs twice as likely to be drawn.
  for (const auto& collider : Scenes::FindComponents<Collider>(Inactive::Include)) {
    SceneObject& place = collider->Owner();
    if (!WantsThings(place)) continue;
    if (const int floor = FloorOf(place); floor == here || floor == OrderedObject::kNoFloor) continue;
    for (const Handle<SceneObject>& thing : riders) {
      if (Wants(place, *thing)) errands.push_back({thing, &place});
    }
  }
  // With no pair to draw from, this is an empty Errand, whose null thing tells RunErrand to do
  // nothing.
  return dice.Among(errands);
}

Handle<SceneObject> ButtonTo(int floor) {
  for (const auto& button : Building().m_ElevatorCollider->GetComponentsInChildren<ElevatorButton>()) {
    if (button->Floor() == floor) return &button->Owner();
  }
  return nullptr;
}

void Ride(Session& session, int floor) {
  session.nicknames["button"] = ButtonTo(floor);
  PlayLine(session, "tap button");
  for (float waited = 0; waited < kLongestRide; waited += 0.5f) {
    session.Wait(0.5f);
    // Reaching the floor is not enough: the next line presses the thing, so the ride counts as
    // over once input is enabled as well.
    if (Building().m_CurrentFloor == floor && App::Instance()->m_Inputs->m_InputsEnabled) return;
  }
  throw Failure("the ride to floor {} did not end", floor);
}

void Run(Session& session, const Errand& errand, Reach& reach) {
  session.nicknames["errand"] = errand.thing;
  session.nicknames["cabin"] = &Building().m_ElevatorCollider->Owner();
  session.nicknames["destination"] = errand.place;
  PlayLine(session, "drag errand to cabin");
  session.Wait(1);
  // The drag may have failed to leave the thing in the cabin, or the thing may be gone. Riding on
  // would then leave nothing to press, so the errand ends here and is not noted as taken.
  if (!errand.thing || !errand.thing->IsWithin(*session.nicknames["cabin"])) return;
  Ride(session, FloorOf(*errand.place));
  PlayLine(session, "press errand");
  PlayLine(session, "move to destination");
  // Asked while the finger still holds the thing, since the answer is about a release from this
  // very spot.
  const std::vector<Handle<SceneObject>> places = WhereItGoes(*errand.thing);
  for (const Handle<SceneObject>& place : places) reach.Note(Reach::Way::DroppedOnto, *place);
  if (std::ranges::count(places, errand.place) > 0) reach.NoteTaken(Reach::Act::Errand);
  PlayLine(session, "release");
}

}  // namespace

void RunErrand(Session& session, Dice& dice, Reach& reach) {
  // The paws may have gone home.
  const Handle<App> app = App::Instance();
  if (!app || !app->m_GameRoot->IsActiveInHierarchy()) return;
  const Errand errand = Choose(dice);
  if (!errand.thing) return;
  reach.Note(Reach::Act::Errand);
  try {
    Run(session, errand, reach);
  } catch (const AppError&) {
    // An error that the app logged has to reach the caller. The clause stands before the one for
    // Failure, which would otherwise swallow it as a step that could not be done.
    throw;
  } catch (const Failure&) {
    // A finger may still be down.
    if (session.Fingers().contains(session.finger)) session.Release(session.finger);
  }
  for (const char* nickname : {"errand", "cabin", "destination", "button"}) session.nicknames.erase(nickname);
}

}  // namespace playtest
