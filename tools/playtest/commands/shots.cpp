/*
 * Runs every registered series of shots, or just the one named after the folder, and gives each a
 * path in that folder that ends in its row's name. The size is read first, so "--size" has to
 * precede the folder.
 */
#include "app/device.h"
#include "tools/playtest/command.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

void Shots(Words& arguments) {
  if (arguments.Accept("--size")) {
    Session::SetDefaultScreenSize(NextParsed(arguments, "a size such as 1280x720", app::ParseScreenSize));
  }
  const std::filesystem::path folder = arguments.Next("a folder");
  const ShotSeries only = arguments.AtEnd() ? nullptr : NextRow<ShotSeries>(arguments, "a series");
  arguments.RequireEnd();
  for (const auto& [name, series] : Table<ShotSeries>()) {
    if (!only || series == only) series(folder / name);
  }
}

const Rows<Command> kCommands{{"shots", Shots}};

}  // namespace
}  // namespace playtest
