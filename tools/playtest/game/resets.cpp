#include "engine/data/json.h"
#include "engine/render/painter.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/resident_memory.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr int kFloors = 4;

/// Empties the hospital through the grown-ups' dialog, and goes back in on the next floor.
void ResetAndEnter(Session& session, int round) {
  for (const char* line :
       {"tap GUI/Home", "wait until touchable Reload", "wait until not exists FaderHospital", "tap Reload",
        "wait 1", "tap CleanDialogDefault/Yes", "wait 1"}) {
    PlayLine(session, line);
  }
  Enter(session, round % kFloors, game::FloorSide::Left);
  session.Wait(2);
  session.GetPainter().DrawFrame();
}

/// Resets the hospital again and again, and prints the resident memory after the first reset and after the
/// last, so that a leak shows as growth.
void RunResets(Words& words) {
  const int count = ToInt(words.NumberAfter("--count", 50));
  words.RequireEnd();
  Session session;
  Enter(session, 0, game::FloorSide::Left);
  std::map<std::string, double> figures;
  for (int round = 1; round <= count; ++round) {
    ResetAndEnter(session, round);
    if (round == 1) figures["rss_mib_first"] = ResidentMebibytes();
  }
  figures["rss_mib_last"] = ResidentMebibytes();
  figures["growth_percent"] = (figures["rss_mib_last"] / figures["rss_mib_first"] - 1) * 100;
  for (auto& [key, value] : figures) value = std::round(value * 100) / 100;
  fmt::print("{}\n", WriteJson(WriteValue(figures), {.indent = 2}));
}

const Rows<Command> kCommands{{"resets", RunResets}};

}  // namespace
}  // namespace playtest
