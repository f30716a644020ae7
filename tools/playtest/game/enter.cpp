#include "tools/playtest/game/enter.h"

#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

/// Long enough for the doors to open and for everything to drop into place.
constexpr float kSettleSeconds = 1;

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
  if (!game::App::Instance()) Scenes::LoadNow("Game", LoadMode::InPlace);
  game::App& app = *game::App::Instance();
  app.m_Camera->FastElevatorSwitch(floor);
  app.m_Camera->SetFloorSide(side);
  app.ReactivateButtons();
  session.Wait(kSettleSeconds);
}

}  // namespace playtest
