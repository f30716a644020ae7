/*
 * Photographs each floor whole and then in four screenshots, swiping from left to right. The
 * floor's area is the camera's current one, so it is read after Enter, and quitting at the end of
 * a round lets the next Enter start the game again.
 */
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

constexpr int kFloors = 4;
constexpr int kScreensToAFloor = 4;
constexpr float kOverviewPixelsPerUnit = 54;

/// Each floor in one picture, and screen by screen from left to right.
void ShootFloors(const std::filesystem::path& folder) {
  Session session;
  for (int floor = 0; floor < kFloors; ++floor) {
    Enter(session, floor, game::FloorSide::Left);
    const Rect area = game::App::Instance()->m_Camera->GetCurrentFloorRect();
    SavePicture(session.GetPainter().Photograph(area, kOverviewPixelsPerUnit, Color::White()),
                folder / fmt::format("floor{}.png", floor));
    for (int screen = 0; screen < kScreensToAFloor; ++screen) {
      // Aims at the middle of each quarter: a floor 40 wide from 0 gives 5, 15, 25 and 35.
      SwipeTo(session, area.x + area.width * (screen + 0.5f) / kScreensToAFloor);
      SavePicture(session.GetPainter().Screenshot(),
                  folder / fmt::format("floor{}-{}.png", floor, screen + 1));
    }
    session.Quit();
  }
}

const Rows<ShotSeries> kSeries{{"floors", ShootFloors}};

}  // namespace
}  // namespace playtest
