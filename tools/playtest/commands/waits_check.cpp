#include "engine/base/app_wide.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/bench.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What one frame drew before it was loaded, and how long it waited for it.
struct FrameWaits {
  int frame = 0;
  double whole_ms = 0, waited_ms = 0;
  int drawn_unloaded = 0, missed = 0;
  std::string last_unloaded, last_missed;
};

FrameWaits Since(const Atlas::Waits& before, const Atlas::Waits& after) {
  const Atlas& atlas = AppWide<Atlas>();
  return {.waited_ms = Milliseconds(after.waited - before.waited).count(),
          .drawn_unloaded = after.drawn_unloaded - before.drawn_unloaded,
          .missed = after.missed - before.missed,
          .last_unloaded = after.last_unloaded >= 0 ? atlas.Sprites().at(after.last_unloaded)->name : "",
          .last_missed = after.last_missed >= 0 ? atlas.Sprites().at(after.last_missed)->name : ""};
}

/// Plays a script with every frame shown as the app shows it, and prints each frame that drew a sprite
/// before it was loaded. Steady, the atlas keeps up as on a machine that keeps up with any frame, and the
/// first frame that draws a sprite before loading ahead has loaded it throws.
void PlayWatchingWaits(const fs::path& file, bool steady) {
  Session session;
  int frame = 0;
  double waited_ms = 0;
  session.play_frame = [&] {
    Atlas& atlas = AppWide<Atlas>();
    if (steady) atlas.KeepUp();
    const Atlas::Waits before = atlas.WaitsSoFar();
    const auto start = std::chrono::steady_clock::now();
    Engine::Step();
    Painter& painter = session.GetPainter();
    painter.ShowFrame(session.GetWindow());
    painter.Finish();
    FrameWaits waits = Since(before, atlas.WaitsSoFar());
    waits.frame = ++frame;
    waits.whole_ms = Milliseconds(std::chrono::steady_clock::now() - start).count();
    waited_ms += waits.waited_ms;
    if (waits.drawn_unloaded == 0) return;
    fmt::print(
        "frame {}: {:.1f} ms, {:.2f} of them waiting; drew {} sprites before they were loaded ({}), {} "
        "of them missed by loading ahead{}\n",
        waits.frame, waits.whole_ms, waits.waited_ms, waits.drawn_unloaded, waits.last_unloaded, waits.missed,
        waits.missed > 0 ? " (" + waits.last_missed + ")" : "");
    if (steady && waits.missed > 0) {
      throw Failure("frame {} drew {} before loading ahead had loaded it", frame, waits.last_missed);
    }
  };
  Play(session, Files::Read(file), file.string());
  fmt::print("{}: {} frames, {:.2f} ms waiting for pixels\n", file.string(), frame, waited_ms);
}

void WatchWaits(Words& arguments) {
  const bool steady = arguments.Accept("--steady");
  Session::SetDefaultScreenSize(AcceptScreenSize(arguments));
  int failed = 0;
  do {
    const fs::path file = arguments.Next("a script");
    try {
      PlayWatchingWaits(file, steady);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      ++failed;
    }
  } while (!arguments.AtEnd());
  if (failed > 0) throw Failure("scripts that failed: {}", failed);
}

const Rows<Command> kCommands{{"waits", WatchWaits}};

}  // namespace
}  // namespace playtest
