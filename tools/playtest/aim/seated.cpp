#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/holders/animation_snapper.h"
#include "tools/playtest/aim/places.h"
#include "tools/playtest/aim/throw.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/gestures.h"

// `playtest seated`: taps everyone who sits or lies in a seat from the start, and fails unless each is seated
// again when the finger lifts, as it would be after sitting down by hand.
namespace playtest {
namespace {

using namespace game;

/// Long enough for the glide back into the seat.
constexpr float kSettleSeconds = 1;

struct Seating {
  Handle<SceneObject> seat, occupant;
};

std::vector<Seating> SeatedOnThisFloor() {
  std::vector<Seating> seated;
  for (const Handle<AnimationSnapper>& seat : Scenes::FindComponents<AnimationSnapper>()) {
    if (const Handle<SceneObject> occupant = OccupantOf(seat->Owner()))
      seated.push_back({&seat->Owner(), occupant});
  }
  return seated;
}

/// What went wrong with the tap, if anything.
std::optional<std::string> Tap(Session& session, const Seating& seating) {
  SwipeTo(session, seating.occupant->Position().x);
  Throw hand;
  if (!hand.Grab(session, *seating.occupant)) return fmt::format("it cannot be pressed: {}", hand.obstacle);
  Lift(session);
  session.Wait(kSettleSeconds);
  if (!seating.occupant || !seating.seat) return "it is gone";
  if (!HasTaken(*seating.seat, *seating.occupant)) return "it is not seated again";
  return std::nullopt;
}

void RunSeated(Words& words) {
  words.RequireEnd();
  Session session;
  std::vector<std::string> failures;
  int tapped = 0;
  for (int floor = 0;; ++floor) {
    Enter(session, floor, FloorSide::Left);
    for (const Seating& seating : SeatedOnThisFloor()) {
      const std::string who = fmt::format("{} in {}", seating.occupant->Name(), seating.seat->Path());
      ++tapped;
      if (const auto fault = Tap(session, seating))
        failures.push_back(who + ": " + *fault);
      else
        fmt::print("{} sits again\n", who);
    }
    if (floor + 1 == static_cast<int>(App::Instance()->m_Camera->m_FloorRects.size())) break;
  }
  fmt::print("{} of {} seated people sat again after a tap\n", tapped - failures.size(), tapped);
  if (tapped == 0) throw Failure("nobody is seated from the start");
  if (!failures.empty()) throw Failure("{}", fmt::join(failures, "\n"));
}

const Rows<Command> kCommands{{"seated", RunSeated}};

}  // namespace
}  // namespace playtest
