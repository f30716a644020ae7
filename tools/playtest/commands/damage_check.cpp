#include <cstring>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/painter.h"
#include "tools/playtest/command.h"
#include "tools/playtest/script.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Drawing rounds alike either way, but a level of difference in a channel is allowed.
constexpr int kLevelsAllowed = 1;

/// The largest difference of a channel between two pictures of one size, and where it is.
struct Difference {
  int levels = 0;
  Vec2i at{};
};

Difference Compare(const Bitmap& shown, const Bitmap& whole) {
  Difference worst;
  const size_t bytes = sizeof(Pixel) * static_cast<size_t>(whole.Size().x * whole.Size().y);
  if (std::memcmp(shown.Data(), whole.Data(), bytes) == 0) return worst;
  for (int y = 0; y < whole.Size().y; ++y) {
    for (int x = 0; x < whole.Size().x; ++x) {
      const Pixel a = shown.At(x, y), b = whole.At(x, y);
      const int levels =
          std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      if (levels > worst.levels) worst = {levels, {x, y}};
    }
  }
  return worst;
}

/// Plays a script with every frame shown as the app shows it, drawing only what changed, and compares each
/// frame with a whole picture drawn afresh. Throws at the first frame that differs, and saves both pictures.
void PlayComparing(const fs::path& file, const fs::path& shots, bool own_image) {
  Session session;
  session.GetPainter().keeps_own_image = own_image;
  session.screenshot_prefix = shots / file.stem() += "-";
  int frame = 0;
  session.play_frame = [&] {
    Engine::Step();
    Painter& painter = session.GetPainter();
    painter.ShowFrame(session.GetWindow());
    const auto [shown, whole] = painter.ShownAndWhole();
    const Difference difference = Compare(shown, whole);
    ++frame;
    if (difference.levels <= kLevelsAllowed) return;
    const fs::path prefix = shots / file.stem() += fmt::format("-frame{}", frame);
    SavePicture(shown, fs::path(prefix) += "-shown.png");
    SavePicture(whole, fs::path(prefix) += "-whole.png");
    throw Failure("frame {} differs from a whole redraw by {} levels at {}, {}", frame, difference.levels,
                  difference.at.x, difference.at.y);
  };
  Play(session, Files::Read(file), file.string());
  fmt::print("{}: {} frames as drawn whole\n", file.string(), frame);
}

void CompareDamage(Words& arguments) {
  const fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "shots";
  const bool own_image = arguments.Accept("--own-image");
  int failed = 0;
  do {
    const fs::path file = arguments.Next("a script");
    try {
      PlayComparing(file, shots, own_image);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      ++failed;
    }
  } while (!arguments.AtEnd());
  if (failed > 0) throw Failure("scripts that failed: {}", failed);
}

const Rows<Command> kCommands{{"damage", CompareDamage}};

}  // namespace
}  // namespace playtest
