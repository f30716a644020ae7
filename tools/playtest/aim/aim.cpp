#include <cmath>
#include <ranges>

#include "game/world/characters/character_trigger.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/mount_refactor.h"
#include "tools/playtest/aim/errands.h"
#include "tools/playtest/aim/picture.h"
#include "tools/playtest/aim/places.h"
#include "tools/playtest/aim/things.h"
#include "tools/playtest/aim/whereabouts.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/gestures.h"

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
/// The share of all releases that must take.
constexpr double kGoal = 0.98;

struct Row {
  std::string path, kind, thing;
  bool seats_a_person = false;
  int hits = 0, tries = 0;
  bool centre_taken = false;
  float distance = NAN;
  std::string note;  ///< What went wrong.
};

void GoToFloor(Session& session, int floor) {
  if (FloorInView() != floor) Enter(session, floor, FloorSide::Left);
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

/// Five releases over the place, of the first of `things` that can be grabbed. A place that uses up all that
/// it takes is tried only as often as there is something left.
void AimEverywhere(Session& session, SceneObject& place, const std::vector<Handle<SceneObject>>& things,
                   Row& row) {
  std::vector<std::string> missed;
  std::vector<Handle<SceneObject>> spent;
  row.tries = 0;
  for (const auto& [name, fraction] : kAims) {
    Throw hand;
    const Handle<SceneObject> thing = GrabOne(session, place, things, hand);
    if (!thing) {
      if (std::ranges::all_of(things,
                              [&spent](const auto& one) { return !one || std::ranges::count(spent, one); })) {
        row.note += fmt::format("it used up all that it takes after {} releases; ", row.tries);
        break;
      }
      ++row.tries;
      missed.push_back(fmt::format("{} (nothing to grab: {})", name, hand.obstacle));
      continue;
    }
    ++row.tries;
    if (row.thing.empty()) row.thing = thing->Name();
    hand.LetGoOver(session, place, fraction);
    session.Step(2);
    // A trigger whose handler runs puts the thing on, though a pair may go on the other hand. Some holders
    // use up what they take: they swallow it, or keep it out of a finger's reach.
    const bool handled = hand.winner == &place && (!place.GetComponent<SnapperHolder>() || IsSpent(thing));
    const bool taken = handled || HasTaken(place, *thing);
    row.hits += taken;
    if (name == kAims[0].first) {
      row.centre_taken = taken;
      row.distance = hand.distance;
    }
    if (!taken) missed.push_back(fmt::format("{} ({})", name, thing ? Why(place, *thing, hand) : "gone"));
    session.Wait(kSettleSeconds);
    if (taken && IsSpent(thing)) spent.push_back(thing);
  }
  if (!missed.empty()) row.note += fmt::format("missed {}", fmt::join(missed, ", "));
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
  std::vector<Handle<SceneObject>> things = ThingsFor(place, Inactive::Skip);
  if (things.empty()) {
    things = ThingsFor(place, Inactive::Include);
    std::erase_if(things, [](const Handle<SceneObject>& thing) { return !IsLoose(*thing); });
    if (things.empty()) {
      row.note = "nothing in the hospital that it takes";
      row.tries = 0;
      return row;
    }
    row.note = "brought over; ";
  }
  std::vector<Whereabouts> before;
  for (const Handle<SceneObject>& occupant : Occupants(place)) before.emplace_back(*occupant);
  for (const Handle<SceneObject>& thing : things) before.emplace_back(*thing);
  Open(session, place);
  Empty(session, place);
  if (FloorOf(*things.front()) != FloorOf(place)) {
    SwipeTo(session, PictureOfPlace(place).Center().x);
    BringOver(session, *things.front(), place);
  }
  AimEverywhere(session, place, things, row);
  // Last in, first out: the things leave the place before its occupant comes back.
  for (const Whereabouts& whereabouts : before | std::views::reverse) whereabouts.PutBack();
  session.Wait(kSettleSeconds);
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
  std::vector<std::string> only;
  while (!words.AtEnd()) only.push_back(words.Next("a part of a place's path"));
  Session session;
  Enter(session, 0, FloorSide::Left);
  std::vector<Row> rows;
  for (const Handle<SceneObject>& place : InOrder(PlacesToAim())) {
    const auto named = [&place](const std::string& part) {
      return place->Path().find(part) != std::string::npos;
    };
    if (place && (only.empty() || std::ranges::any_of(only, named)))
      rows.push_back(TryFairly(session, *place));
  }
  Totals totals = Add(rows);
  Print(rows, totals);
  if (totals.hits < kGoal * totals.tries)
    totals.failures.push_back(fmt::format("fewer than {:.0f} % of the releases took", kGoal * 100));
  if (!totals.failures.empty()) throw Failure("{}", fmt::join(totals.failures, "\n"));
}

const Rows<Command> kCommands{{"aim", RunAim}};

}  // namespace
}  // namespace playtest
