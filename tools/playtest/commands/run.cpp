/*
 * Plays the given scripts one after another, each in a session of its own, and throws at the end
 * if any failed. A script's exception is printed and turned into a count, so the scripts after it
 * still run.
 */
#include "engine/platform/files.h"
#include "tools/playtest/command.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

bool Passes(const fs::path& file, const fs::path& shots) {
  try {
    Session session;
    // The slash binds tighter than +=, so the dash is added to the joined path: "a/tap.txt" gives
    // "shots/tap-".
    session.screenshot_prefix = shots / file.stem() += "-";
    Play(session, Files::Read(file), file.string());
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }
}

void Run(Words& arguments) {
  const fs::path beside_program = fs::read_symlink("/proc/self/exe").parent_path() / "shots";
  const fs::path shots = arguments.Accept("--shots") ? fs::path(arguments.Next("a folder")) : beside_program;
  int failed = 0;
  do {
    failed += !Passes(arguments.Next("a script"), shots);
  } while (!arguments.AtEnd());
  if (failed > 0) throw Failure("scripts that failed: {}", failed);
}

const Rows<Command> kCommands{{"run", Run}};

}  // namespace
}  // namespace playtest
