#include "tools/playtest/command.h"

namespace playtest {
namespace {

void Shots(Words& arguments) {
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
