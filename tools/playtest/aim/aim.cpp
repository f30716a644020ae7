#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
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
#include "tools/playtest/aim/throw.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/gestures.h"
#include "tools/playtest/place.h"

// `playtest aim`: lets go of a thing over every place of the hospital where a child would aim it, and
// measures how often the place takes it.
namespace playtest {
namespace {

using namespace game;

/// The centre of a place's picture, then a quarter of it up, down, left and right.
constexpr std::array<std::pair<const char*, Vec2>, 5> kAims{{{"centre", {0, 0}},
                                                             {"up", {0, 0.25f}},
                                                             {"down", {0, -0.25f}},
                                                             {"left", {-0.25f, 0}},
                                                             {"right", {0.25f, 0}}}};
/// Long enough for a thing that was taken to glide into its place.
constexpr float kSettleSeconds = 0.45f;
/// How far an occupant is carried aside to free its place, in world units.
constexpr float kAside = 3;
/// Things tried in turn, the nearest first, until one can be grabbed.
constexpr int kMostThings = 6;

struct Row {
  std::string path, kind, thing;
  bool seats_a_person = false;
  int hits = 0, tries = 0;
  bool centre_taken = false;
  float distance = NAN;
  std::string note;  ///< What went wrong.
};

CameraControll& Building() {
  if (!App::Instance()) throw Failure("the game has not been entered");
  return *App::Instance()->m_Camera;
}

void GoToFloor(Session& session, int floor) {
  if (Building().m_CurrentFloor != floor) Enter(session, floor, FloorSide::Left);
}

bool IsHeld(const SceneObject& thing) {
  if (const auto snapper = thing.GetComponent<Snapper>(); snapper && snapper->m_Parent)
    return HasTaken(snapper->m_Parent->Owner(), thing);
  const auto mount = thing.GetComponent<MountRefactor>();
  return mount && mount->m_IsMounted;
}

bool HasCollider(const SceneObject& thing) {
  return std::ranges::any_of(thing.GetComponents<Collider>(),
                             [](const Handle<Collider>& collider) { return collider->IsEnabled(); });
}

/// Whether `thing` is tied to something too far from the place for it to get there.
bool IsTiedAway(const SceneObject& place, const SceneObject& thing) {
  const auto tether = thing.GetComponent<MovingObject>();
  return tether && tether->m_LimitRadius && tether->m_CenterObj &&
         Distance2D(tether->m_CenterObj->Position(), place.Position()) > tether->m_Radius;
}

/// Whether a child could take `thing` for `place`, and take it out again.
bool IsFit(const SceneObject& place, const SceneObject& thing) {
  const auto character = thing.GetComponent<Character>();
  const auto mount = thing.GetComponent<MountRefactor>();
  return !IsGui(thing) && FloorOf(thing) != OrderedObject::kNoFloor && HasCollider(thing) &&
         !IsTiedAway(place, thing) && !(character && (character->m_LockedAnimation || character->m_InGUI)) &&
         !(mount && !mount->m_CanUnmount) && Accepts(place, thing);
}

/// What the place takes, of the `inactive` things too: those that lie free first and then the nearest.
std::vector<Handle<SceneObject>> ThingsFor(const SceneObject& place, Inactive inactive) {
  std::vector<Handle<SceneObject>> things;
  for (const auto& candidate : Scenes::FindComponents<InteractableObject>(inactive)) {
    SceneObject& thing = candidate->Owner();
    if (candidate == thing.GetComponent<InteractableObject>() && IsFit(place, thing))
      things.emplace_back(thing);
  }
  const auto rank = [&place](const Handle<SceneObject>& thing) {
    const auto tether = thing->GetComponent<MovingObject>();
    return std::tuple(FloorOf(*thing) != FloorOf(place), tether && tether->m_LimitRadius, IsHeld(*thing),
                      Distance2D(thing->Position(), place.Position()));
  };
  std::ranges::sort(things, {}, rank);
  if (things.size() > kMostThings) things.resize(kMostThings);
  return things;
}

/// A spot in view beside `place` where nobody stands, to set a thing down that must be out of the way.
Vec2 SpotAside(const SceneObject& place) {
  const Rect view = MainCamera().WorldRect();
  const auto people = Scenes::FindComponents<Character>();
  Vec2 best = Vec2(place.Position()) + Vec2(kAside, 0);
  float room = -1;
  for (const float side : {-1.f, 1.f}) {
    for (const float step : {1.f, 1.5f, 2.f}) {
      const Vec2 spot = Vec2(place.Position()) + Vec2(side * step * kAside, 0);
      if (spot.x < view.Min().x + 1 || spot.x > view.Max().x - 1) continue;
      float nearest = kInfinity;
      for (const Handle<Character>& person : people)
        nearest = std::min(nearest, std::abs(person->Position().x - spot.x));
      if (nearest > room) std::tie(best, room) = std::pair(spot, nearest);
    }
  }
  return best;
}

/// Frees a thing by code and drops it beside `place`, as a grown-up hands over what is on another floor.
void BringOver(Session& session, SceneObject& thing, const SceneObject& place) {
  if (const auto snapper = thing.GetComponent<Snapper>(); snapper && snapper->m_Parent && IsHeld(thing))
    snapper->m_Parent->GiveUp(*snapper);
  if (const auto mount = thing.GetComponent<MountRefactor>(); mount && mount->m_IsMounted && mount->worn_on)
    mount->worn_on->ReleaseObject(mount, true);
  const int floor = FloorOf(place);
  thing.SetParent(Building().GetFloorObject(floor));
  thing.SetPosition(WithZ(SpotAside(place) + Vec2(0, 0.5f), place.Position().z));
  thing.GetComponent<OrderedObject>()->SetFloorOfAll(floor);
  if (const auto gravity = thing.GetComponent<GravityObject>()) {
    gravity->EnableGravity(true);
    gravity->ApplyGravity(false);
  }
  session.Wait(1.5f);
}

/// Grabs `thing` where it is, scrolling to it if it is out of view.
bool Grab(Session& session, Throw& hand, SceneObject& thing) {
  if (hand.Grab(session, thing)) return true;
  SwipeTo(session, thing.Position().x);
  return hand.Grab(session, thing);
}

/// Carries `thing` beside the place, for a child to aim it from there.
void Fetch(Session& session, SceneObject& thing, const SceneObject& place) {
  if (IsOnScreen(PixelOf(thing))) return;
  Throw hand;
  if (!Grab(session, hand, thing)) return;
  try {
    GlideTo(session, Place::InWorld(Vec2(place.Position()) + Vec2(kAside / 2, 0.5f)), 1);
  } catch (const AppError&) {
    throw;
  } catch (const Failure&) {
    // It stays where the finger got to; a thing brought over by code takes its turn.
  }
  Lift(session);
  session.Wait(1);
}

/// Carries away what holds the place, as a child clears a bed before putting someone else in it.
void Empty(Session& session, const SceneObject& place) {
  const Handle<SceneObject> occupant = OccupantOf(place);
  if (!occupant) return;
  Throw hand;
  if (!Grab(session, hand, *occupant)) return;
  hand.LetGoOver(session, SpotAside(place), place);
  session.Wait(1);
}

/// Opens the lid or door that shuts the place, as a child lifts a toilet's lid before sitting someone down.
void Open(Session& session, const SceneObject& place) {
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

/// Why a release did not land in the place.
std::string Why(const SceneObject& place, const SceneObject& thing, const Throw& hand) {
  if (const auto snapper = thing.GetComponent<Snapper>(); snapper && snapper->m_Parent && IsHeld(thing))
    return "to " + snapper->m_Parent->Owner().Path();
  if (const auto mount = thing.GetComponent<MountRefactor>(); mount && mount->m_IsMounted && mount->worn_on)
    return "to " + mount->worn_on->Owner().Path();
  if (hand.winner == &place) return "refused";
  if (hand.winner) return "handler of " + hand.winner->Path();
  return hand.offered ? fmt::format("beyond reach at {:.2f}", hand.distance) : "not offered";
}

/// Frees the place by code of what it holds and a finger cannot get out again, such as a nappy put on.
void Unstick(Session& session, const SceneObject& place) {
  const auto holder = place.GetComponent<SnapperHolder>();
  const Handle<SceneObject> occupant = OccupantOf(place);
  if (!occupant || AimAt(*occupant).pixel) return;
  holder->GiveUp(*occupant->GetComponent<Snapper>());
  session.Wait(1);
}

/// Grabs the first of `things` that a finger can get, brought beside the place if it was out of view.
Handle<SceneObject> GrabOne(Session& session, SceneObject& place,
                            const std::vector<Handle<SceneObject>>& things, Throw& hand) {
  Unstick(session, place);
  for (const bool bring : {false, true}) {
    for (const Handle<SceneObject>& thing : things) {
      if (!thing) continue;
      if (bring) BringOver(session, *thing, place);
      if (!IsOnScreen(PixelOf(*thing))) Fetch(session, *thing, place);
      SwipeTo(session, PictureOfPlace(place).Center().x);
      if (thing && hand.Grab(session, *thing)) return thing;
      if (bring) break;
    }
  }
  return nullptr;
}

/// Five releases over the place, of the first of `things` that can be grabbed.
bool AimEverywhere(Session& session, SceneObject& place, const std::vector<Handle<SceneObject>>& things,
                   Row& row) {
  const Rect picture = PictureOfPlace(place);
  std::vector<std::string> missed;
  for (const auto& [name, fraction] : kAims) {
    Throw hand;
    const Handle<SceneObject> thing = GrabOne(session, place, things, hand);
    if (!thing) {
      missed.push_back(fmt::format("{} (nothing to grab: {})", name, hand.obstacle));
      continue;
    }
    if (row.thing.empty()) row.thing = thing->Name();
    hand.LetGoOver(session, picture.Center() + fraction * picture.Size(), place);
    session.Step(2);
    // Some places use up what they take, or keep it in a way of their own.
    const bool used_up = !thing || (hand.winner == &place && !SeatsAPerson(place));
    const bool taken = used_up || HasTaken(place, *thing);
    row.hits += taken;
    if (name == kAims[0].first) {
      row.centre_taken = taken;
      row.distance = hand.distance;
    }
    if (!taken) missed.push_back(fmt::format("{} ({})", name, Why(place, *thing, hand)));
    session.Wait(kSettleSeconds);
  }
  if (!missed.empty()) row.note += fmt::format("missed {}", fmt::join(missed, ", "));
  return true;
}

Row Try(Session& session, SceneObject& place) {
  Row row{.path = place.Path(), .kind = KindOf(place), .seats_a_person = SeatsAPerson(place)};
  row.tries = static_cast<int>(kAims.size());
  GoToFloor(session, FloorOf(place));
  if (!place.IsActiveInHierarchy()) {
    row.note = "it is inactive";
    return row;
  }
  SwipeTo(session, PictureOfPlace(place).Center().x);
  Open(session, place);
  Empty(session, place);
  std::vector<Handle<SceneObject>> things = ThingsFor(place, Inactive::Skip);
  if (things.empty()) {
    things = ThingsFor(place, Inactive::Include);
    if (things.empty()) {
      row.note = "nothing in the hospital that it takes";
      row.tries = 0;
      return row;
    }
    BringOver(session, *things.front(), place);
    row.note = "brought over; ";
  }
  AimEverywhere(session, place, things, row);
  // What was taken is taken out again, so that it holds no other place back.
  Empty(session, place);
  return row;
}

/// A place where the hand cannot do what it means to counts as missed at every point, and says why.
Row TryFairly(Session& session, SceneObject& place) {
  try {
    return Try(session, place);
  } catch (const AppError&) {
    throw;
  } catch (const Failure& failure) {
    if (session.Fingers().contains(session.finger)) Lift(session);
    return {.path = place.Path(),
            .kind = KindOf(place),
            .seats_a_person = SeatsAPerson(place),
            .tries = static_cast<int>(kAims.size()),
            .note = failure.what()};
  }
}

std::vector<Handle<SceneObject>> InOrder(std::vector<Handle<SceneObject>> places) {
  std::ranges::sort(places, {}, [](const Handle<SceneObject>& place) {
    return std::pair(FloorOf(*place), place->Position().x);
  });
  return places;
}

struct Totals {
  int places = 0, hits = 0, tries = 0, seat_hits = 0, seat_tries = 0;
  std::vector<std::string> failures;
};

Totals Add(const std::vector<Row>& rows) {
  Totals totals;
  for (const Row& row : rows) {
    ++totals.places;
    totals.hits += row.hits;
    totals.tries += row.tries;
    if (row.seats_a_person) {
      totals.seat_hits += row.hits;
      totals.seat_tries += row.tries;
    }
    if (row.tries == 0) continue;
    if (!row.centre_taken)
      totals.failures.push_back(row.path + " does not take at the centre");
    else if (row.seats_a_person && row.hits < row.tries)
      totals.failures.push_back(row.path + " does not take a person at all five points");
  }
  return totals;
}

void Print(const std::vector<Row>& rows, const Totals& totals) {
  fmt::print("{:<64} {:<28} {:<24} {:>5} {:>9}  {}\n", "place", "class", "thing", "hits", "distance", "");
  for (const Row& row : rows) {
    fmt::print("{:<64} {:<28} {:<24} {:>3}/{} {:>9.2f}  {}\n", row.path, row.kind, row.thing, row.hits,
               row.tries, row.distance, row.note);
  }
  const auto percent = [](int part, int whole) { return whole == 0 ? 0. : 100. * part / whole; };
  fmt::print(
      "{} of {} releases over {} places took ({:.1f} %); the seats and beds that take a person {} of {} "
      "({:.1f} %)\n",
      totals.hits, totals.tries, totals.places, percent(totals.hits, totals.tries), totals.seat_hits,
      totals.seat_tries, percent(totals.seat_hits, totals.seat_tries));
}

void RunAim(Words& words) {
  // `--least` holds CI to a share of the releases alone, and only reports the places short of the goal.
  const bool lenient = words.Accept("--least");
  const double share = (lenient ? words.Number("a percentage") : 98) / 100;
  words.RequireEnd();
  Session session;
  Enter(session, 0, FloorSide::Left);
  std::vector<Row> rows;
  for (const Handle<SceneObject>& place : InOrder(PlacesToAim())) {
    if (place) rows.push_back(TryFairly(session, *place));
  }
  Totals totals = Add(rows);
  Print(rows, totals);
  if (lenient) {
    for (const std::string& failure : totals.failures) fmt::print("short of the goal: {}\n", failure);
    totals.failures.clear();
  }
  if (totals.hits < share * totals.tries)
    totals.failures.push_back(fmt::format("fewer than {:.0f} % of the releases took", share * 100));
  if (!totals.failures.empty()) throw Failure("{}", fmt::join(totals.failures, "\n"));
}

const Rows<Command> kCommands{{"aim", RunAim}};

}  // namespace
}  // namespace playtest
