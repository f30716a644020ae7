#include "tools/playtest/aim/errands.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/props/clinic/nursery/nappies.h"
#include "game/props/everyday/washroom/toilets.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_trigger.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/objects/moving_object.h"
#include "tools/playtest/aim/picture.h"
#include "tools/playtest/aim/places.h"
#include "tools/playtest/aim/things.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/place.h"

namespace playtest {
namespace {

using namespace game;

/// How far an occupant is carried aside to free its place, in world units.
constexpr float kAside = 3;
/// Long enough for a thing handed over to land.
constexpr float kLandingSeconds = 1.5f;

CameraControll& Building() {
  if (!App::Instance()) throw Failure("the game has not been entered");
  return *App::Instance()->m_Camera;
}

/// A spot in view beside `place` away from people and places, to set a thing down that must be out of the
/// way.
Vec2 SpotAside(const SceneObject& place) {
  const Rect view = MainCamera().WorldRect();
  std::vector<Vec2> crowd;
  for (const Handle<Character>& person : Scenes::FindComponents<Character>())
    crowd.emplace_back(person->Position());
  for (const Handle<SnapperHolder>& other : Scenes::FindComponents<SnapperHolder>())
    crowd.emplace_back(other->Position());
  Vec2 best = Vec2(place.Position()) + Vec2(kAside, 0);
  float room = -1;
  for (const float side : {-1.f, 1.f}) {
    for (const float step : {1.f, 1.5f, 2.f}) {
      const Vec2 spot = Vec2(place.Position()) + Vec2(side * step * kAside, 0);
      if (spot.x < view.Min().x + 1 || spot.x > view.Max().x - 1) continue;
      float nearest = kInfinity;
      for (const Vec2& other : crowd) nearest = std::min(nearest, std::abs(other.x - spot.x));
      if (nearest > room) std::tie(best, room) = std::pair(spot, nearest);
    }
  }
  return best;
}

/// Grabs `thing` where it is, scrolling to it if it is out of view.
bool Grab(Session& session, Throw& hand, SceneObject& thing) {
  if (hand.Grab(session, thing)) return true;
  SwipeTo(session, thing.Position().x);
  return hand.Grab(session, thing);
}

/// Frees `thing` by code, drops it from `spot` on the place's floor, and waits for it to land.
void DropBeside(Session& session, SceneObject& thing, const SceneObject& place, Vec2 spot) {
  if (const auto snapper = thing.GetComponent<Snapper>(); snapper && snapper->m_Parent && IsHeld(thing))
    snapper->m_Parent->GiveUp(*snapper);
  if (const auto mount = thing.GetComponent<MountRefactor>(); mount && mount->m_IsMounted && mount->worn_on)
    mount->worn_on->ReleaseObject(mount, true);
  const int floor = FloorOf(place);
  thing.SetParent(Building().GetFloorObject(floor));
  thing.SetPosition(WithZ(spot, place.Position().z));
  thing.GetComponent<OrderedObject>()->SetFloorOfAll(floor);
  const Handle<GravityObject> gravity = thing.GetComponent<GravityObject>();
  if (gravity) {
    gravity->EnableGravity(true);
    gravity->ApplyGravity(false);
  }
  // Until it has landed, and a frame more for what landing sets off.
  for (int frame = FramesIn(kLandingSeconds); frame > 0 && gravity && gravity->m_IsFalling; --frame)
    session.Step();
  session.Step();
}

/// Brings `thing` beside the place, for a child to aim it from there. How it gets there is not what is
/// measured, so it is handed over, unless it is tied to something and a finger must carry it as far as it can
/// go.
void Fetch(Session& session, SceneObject& thing, const SceneObject& place) {
  if (IsOnScreen(PixelOf(thing))) return;
  const Vec2 beside = Vec2(place.Position()) + Vec2(kAside / 2, 0.5f);
  if (const auto tether = thing.GetComponent<MovingObject>(); !tether || !tether->m_LimitRadius)
    return DropBeside(session, thing, place, beside);
  Throw hand;
  if (!Grab(session, hand, thing)) return;
  try {
    GlideTo(session, Place::InWorld(beside), 1);
  } catch (const AppError&) {
    throw;
  } catch (const Failure&) {
    // It stays where the finger got to; a thing brought over by code takes its turn.
  }
  Lift(session);
  session.Wait(1);
}

/// Frees the place by code of what it holds and a finger cannot get out again, such as a nappy put on.
void Unstick(Session& session, const SceneObject& place) {
  const auto holder = place.GetComponent<SnapperHolder>();
  const Handle<SceneObject> occupant = OccupantOf(place);
  if (!occupant || AimAt(*occupant).pixel) return;
  holder->GiveUp(*occupant->GetComponent<Snapper>());
  session.Wait(1);
}

}  // namespace

int FloorInView() {
  return Building().m_CurrentFloor;
}

std::vector<Handle<SceneObject>> Occupants(const SceneObject& place) {
  std::vector<Handle<SceneObject>> occupants;
  if (const Handle<SceneObject> occupant = OccupantOf(place)) occupants.push_back(occupant);
  if (const auto nappy = place.GetComponent<DiapersSnapperHolder>(); nappy && nappy->m_Baby)
    occupants.emplace_back(nappy->m_Baby->Owner());
  return occupants;
}

void Open(Session& session, SceneObject& place) {
  if (const auto nappy = place.GetComponent<DiapersSnapperHolder>(); nappy && nappy->m_Baby) {
    if (const Handle<SnapperHolder> bed = nappy->m_Baby->GetComponent<Snapper>()->m_Parent)
      Empty(session, bed->Owner());
  }
  for (const Handle<WCFlap>& flap : Scenes::FindComponents<WCFlap>()) {
    const auto lid = flap.As<WCToiletToggle>();
    const auto door = flap.As<WCDoor>();
    const bool shuts = (lid && lid->m_Snapper && &lid->m_Snapper->Owner() == &place) ||
                       (door && door->m_WCSeat && &door->m_WCSeat->Owner() == &place);
    if (!shuts || flap->m_Open) continue;
    const Aim aim = AimAt(flap->Owner());
    if (!aim.pixel) continue;
    session.Press(session.finger, *aim.pixel);
    session.Step();
    Lift(session);
    session.Wait(1);
  }
}

void Empty(Session& session, SceneObject& place) {
  const Handle<SceneObject> occupant = OccupantOf(place);
  if (!occupant) return;
  Throw hand;
  if (!Grab(session, hand, *occupant)) return;
  hand.SetDown(session, SpotAside(place));
  session.Wait(1);
}

void BringOver(Session& session, SceneObject& thing, const SceneObject& place) {
  DropBeside(session, thing, place, SpotAside(place) + Vec2(0, 0.5f));
}

Handle<SceneObject> GrabOne(Session& session, SceneObject& place,
                            const std::vector<Handle<SceneObject>>& things, Throw& hand) {
  Unstick(session, place);
  for (const Handle<SceneObject>& thing : things) {
    if (!thing) continue;
    if (!IsOnScreen(PixelOf(*thing))) Fetch(session, *thing, place);
    SwipeTo(session, PictureOfPlace(place).Center().x);
    if (thing && hand.Grab(session, *thing)) return thing;
  }
  // None can be got at where it is: the first that lies loose is handed over.
  for (const Handle<SceneObject>& thing : things) {
    if (!thing || !IsLoose(*thing)) continue;
    BringOver(session, *thing, place);
    return thing && hand.Grab(session, *thing) ? thing : nullptr;
  }
  return nullptr;
}

}  // namespace playtest
