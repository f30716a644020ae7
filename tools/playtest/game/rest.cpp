/*
 * Measures what the painter redraws while the bench's screens are at rest. PlayBench hands over
 * each screen as it comes to rest, and Watch steps the game through a fixed number of frames,
 * passing each frame's draw list, runs, damage and picture to RestDamage. The figures are printed
 * once the watch is over, with the layers in one tile and the heat map pictures if asked for.
 */
#include <filesystem>

#include "engine/data/json.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/bench.h"
#include "tools/playtest/game/rest_damage.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

/// About two seconds.
constexpr int kFramesWatched = 100;
/// A damage's first pictures are wholly new to it.
constexpr int kFramesUnknown = 2;

// Without screens, each one that the bench rests at is watched; without heat_maps no picture is
// saved, and without pixel no layers are printed.
struct Options {
  std::vector<std::string> screens;
  std::optional<std::filesystem::path> heat_maps;
  std::optional<Vec2> pixel;
};

std::vector<Mat4> ScreenViews() {
  std::vector<Mat4> views;
  for (const Camera* camera : Camera::All()) {
    // Cameras with a target draw into that and not onto the screen, so their views are left out.
    if (!camera->target) views.push_back(camera->WorldToScreenMatrix());
  }
  return views;
}

/// Such as "p99 f12": the letters of `RestDamage::kWhy` that held, with the share of the frames.
std::string Why(const RestDamage::Row& row) {
  std::string why;
  for (size_t letter = 0; letter < row.why.size(); ++letter) {
    if (row.why[letter] <= 0) continue;
    why += fmt::format("{}{}{:.0f}", why.empty() ? "" : " ", RestDamage::kWhy[letter], row.why[letter] * 100);
  }
  return why;
}

// The painter's own count is printed beside the figure worked out by rest, so that the two can be
// compared.
void PrintTable(const std::string& screen, const RestDamage& rest, double counted) {
  fmt::print(
      "{}: {:.3f} screens of pixels drawn a frame over {} frames (the painter counted {:.3f}), {:.3f} of "
      "them in "
      "tiles where no pixel changed, {:.3f} if each tile were drawn from what covers it; {:.4f} of the "
      "screen's "
      "pixels changed; {:.1f} regions and {:.1f} draw calls a frame\n",
      screen, rest.Layers(), rest.Frames(), counted, rest.LayersUnseen(), rest.LayersFromOwnFloors(),
      rest.ShareChanged(), rest.Regions(), rest.Pieces());
  fmt::print("{:>8} {:>7} {:>7} {:>6} {:>7} {:>7} {:>8}  {:<16} {}\n", "redrawn", "alone", "unseen", "tiles",
             "damaged", "changes", "shift px", "why, % of frames", "drawer (objects)");
  for (const RestDamage::Row& row : rest.Rows()) {
    fmt::print("{:8.4f} {:7.4f} {:7.4f} {:6.1f} {:7.4f} {:6.0f}% {:8.3f}  {:<16} {} ({})\n", row.redrawn,
               row.alone, row.unseen, row.tiles, row.pixels, row.changes * 100, row.largest_shift, Why(row),
               row.path, row.objects);
  }
  fmt::print("\n");
}

void PrintLayers(const RestDamage& rest, Drawers& drawers, Vec2 pixel) {
  fmt::print("drawn in the tile at {},{}, from what covers it up:\n", pixel.x, pixel.y);
  // The list and its runs have to be of the same frame, so both are asked for here, before another
  // is composed.
  for (const auto& [drawer, share] : rest.LayersAt(*drawers.List(), drawers.Runs(), pixel)) {
    fmt::print("{:8.3f}  {}\n", share, drawers.PathOf(drawer));
  }
  fmt::print("\n");
}

/// Watches a screen at rest frame by frame, as the painter shows it.
void Watch(Session& session, const std::string& screen, const Options& options) {
  Painter& painter = session.GetPainter();
  const Vec2i size = Screen::Size();
  Drawers drawers;
  Damage damage;
  RestDamage rest(size);
  double counted = 0;
  painter.counts_pixels = true;
  // Of frames 0 to 102, the first two only give damage something to compare with. Frame 2 is taken
  // but its layers are not counted, so frames 3 to 102 make the 100 that counted averages.
  for (int frame = 0; frame <= kFramesUnknown + kFramesWatched; ++frame) {
    session.Step();
    // Read before ShownAndWhole, which draws the frame again and could change the count.
    const double layers = painter.LayersDrawn();
    // Drawing the frame whole composes it again, as it was.
    Bitmap shown = painter.ShownAndWhole().first;
    const DrawList& list = *drawers.List();
    damage.Compare(list, size, Color::Black(), ScreenViews());
    if (frame < kFramesUnknown) continue;
    rest.Take(list, drawers.Runs(), damage.Since(1), drawers, std::move(shown));
    if (frame > kFramesUnknown) counted += layers / kFramesWatched;
  }
  painter.counts_pixels = false;
  PrintTable(screen, rest, counted);
  if (options.pixel) PrintLayers(rest, drawers, *options.pixel);
  if (options.heat_maps) {
    std::filesystem::create_directories(*options.heat_maps);
    SavePicture(rest.HeatMap(painter.ShownAndWhole().first), *options.heat_maps / (screen + ".png"));
    SavePicture(painter.ShownAndWhole().first, *options.heat_maps / (screen + "-shown.png"));
  }
}

void RunRest(Words& arguments) {
  // The options are taken in a fixed order: the size, --heat, --at, and then whatever remains as
  // names of screens.
  const Vec2i size = AcceptScreenSize(arguments);
  Options options;
  if (arguments.Accept("--heat")) options.heat_maps = arguments.Next("a folder for the heat maps");
  if (arguments.Accept("--at")) {
    const std::string at = arguments.Next("a pixel such as 200,300");
    const auto comma = at.find(',');
    // With no comma, find gives npos: the first substr takes the whole text, and npos + 1 wraps to
    // 0, so the second does too. Neither throws, and the check below refuses the text. A part that
    // is no number becomes -1 and is refused as well.
    options.pixel = Vec2(ParseNumber<float>(at.substr(0, comma)).value_or(-1),
                         ParseNumber<float>(at.substr(comma + 1)).value_or(-1));
    if (comma == std::string::npos || options.pixel->x < 0 || options.pixel->y < 0) {
      throw Failure("{} is not a pixel such as 200,300", at);
    }
  }
  while (!arguments.AtEnd()) options.screens.push_back(arguments.Next("a screen"));
  PlayBench(size, [&](Session& session, const std::string& screen) {
    if (options.screens.empty() || std::ranges::find(options.screens, screen) != options.screens.end()) {
      Watch(session, screen, options);
    }
  });
}

const Rows<Command> kCommands{{"rest", RunRest}};

}  // namespace
}  // namespace playtest
