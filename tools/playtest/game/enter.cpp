/*
 * Brings a session onto a chosen floor by playing script lines, from the start menu or from inside
 * the hospital. Both ways meet at the floor's button, and each tap waits for its button first.
 */
#include "tools/playtest/game/enter.h"

#include "game/world/app.h"
#include "tools/playtest/names.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

/// Long enough for the screen's buttons to slide in.
constexpr float kSettleSeconds = 0.5f;

void TapWhenOffered(Session& session, std::string_view button) {
  PlayLine(session, fmt::format("wait until touchable {}", button));
  PlayLine(session, fmt::format("tap {}", button));
}

void SitOutFade(Session& session) {
  // The fader has to be seen first: straight after the tap it may not exist yet, and the second
  // wait would then pass at once.
  PlayLine(session, "wait until exists FaderHospital");
  PlayLine(session, "wait until not exists FaderHospital");
}

void EnterVerb(Session& session, Words& words) {
  const int floor = ToInt(words.Number("a floor"));
  const bool right = words.Accept("right");
  if (!right) words.Require("left");
  Enter(session, floor, right ? game::FloorSide::Right : game::FloorSide::Left);
}

const Rows<Verb> kVerbs{{"enter", EnterVerb}};

}  // namespace

void Enter(Session& session, int floor, game::FloorSide side) {
  session.Start();
  if (const auto app = game::App::Instance(); app && app->m_GameRoot->IsActiveInHierarchy()) {
    TapWhenOffered(session, "GUI/Home");
    SitOutFade(session);
  } else {
    PlayLine(session, "wait until exists Intro/Menu");
    PlayLine(session, "wait until not active Splash");
    if (!TheOneNamed(session, "Levels").IsActiveInHierarchy()) TapWhenOffered(session, "Play");
  }
  // The side's name and the floor make the button's name, such as Levels/Left2 for floor 2 on the
  // left.
  TapWhenOffered(session, fmt::format("Levels/{}{}", EnumName(side), floor));
  SitOutFade(session);
  session.Wait(kSettleSeconds);
}

}  // namespace playtest
