// Draws templates and scenes to a PNG file, for whoever is working on their art.

#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

using namespace engine;

namespace {

// In world units: the gap between neighbouring templates, and the border around the whole picture.
constexpr float kMargin = 0.3f;
// In pixels. It limits the zoom, so a large scene cannot ask for an enormous bitmap.
constexpr float kLongestSide = 4000;
constexpr Color kPaper{0.93f, 0.95f, 0.97f};

struct Options {
  std::string output;
  std::vector<std::string> names;
  // Empty, or exactly the four numbers that the command line insists on.
  std::vector<float> area;
  float zoom = 108;
  int frames = 0;
  bool stacked = false;
  bool gizmos = false;
};

/// Places the templates in a row, or else where they are authored, and gives the bounds of all that is drawn.
Rect SetOut(const Options& options) {
  std::optional<Rect> all;
  for (const std::string& name : options.names) {
    if (name.starts_with("scenes/")) {
      // The name without its folder: "scenes/Game" loads "Game" next to what is already there.
      Scenes::LoadNow(name.substr(name.find('/') + 1), LoadMode::Beside);
    } else {
      const Handle<SceneObject> object = Instantiate(Templates::Get(name));
      const std::optional<Rect> bounds = DrawnBounds(*object);
      if (all && bounds && !options.stacked) {
        // Moves the left edge to one margin beyond everything so far. If that ends at x = 2 and
        // this template starts at -0.5, it shifts by 2.8 and starts at 2.3. The first template,
        // and one that draws nothing, stay put.
        object->SetPosition(object->Position() + Vec3(all->Max().x + kMargin - bounds->x, 0, 0));
      }
    }
    // Measured again after each name, because the next template needs the bounds with this one in
    // its final place.
    for (const Handle<SceneObject>& root : Scenes::AllRoots()) {
      if (const auto bounds = DrawnBounds(*root)) Enclose(all, *bounds);
    }
  }
  return Grown(all.value_or(Rect()), kMargin);
}

// Goes through the whole tree, children before their parent.
void ShowGizmos(SceneObject& object) {
  for (const Handle<SceneObject>& child : object.Children()) ShowGizmos(*child);
  object.SendMessage("OnEditorGizmos");
}

void Preview(const Options& options) {
  const Window window({.headless = true});
  Painter painter;
  // Set before any object is made, so they all come to life in the mode they will be drawn in.
  Engine::SetPlaying(options.frames > 0);
  // Measured before the frames are played, so the picture does not follow things that move away;
  // `--area` can frame those.
  const Rect bounds = SetOut(options);
  for (int frame = 0; frame < options.frames; ++frame) Engine::Step();
  if (options.gizmos) {
    for (const Handle<SceneObject>& root : Scenes::AllRoots()) ShowGizmos(*root);
  }

  const std::vector<float>& given = options.area;
  const Rect area = given.empty() ? bounds : Rect{given[0], given[1], given[2], given[3]};
  // An area 50 units wide at zoom 108 would take 5400 pixels, so the zoom drops to 4000 / 50 = 80.
  const float zoom = std::min(options.zoom, kLongestSide / std::max(area.width, area.height));
  Files::Write(options.output, painter.Photograph(area, zoom, kPaper).EncodePng());
  // Runs while the window and the painter still exist, since both go when this function returns.
  ResetAppWide();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command("Draws templates and scenes to a PNG file");
  command.add_option("output", options.output, "The PNG file")->required();
  command.add_option("names", options.names, "Templates, shown side by side, or scenes/<name>")->required();
  command.add_option("--area", options.area, "x y width height, in world units")->expected(4);
  command.add_option("--zoom", options.zoom, "Pixels to a world unit")->check(CLI::PositiveNumber);
  command.add_option("--frames", options.frames, "Play this many frames first");
  command.add_flag("--stacked", options.stacked, "Leave the templates where they are authored");
  command.add_flag("--gizmos", options.gizmos, "Draw the guide lines of components that have some");
  // Returns from `main` by itself on bad arguments or a request for help.
  CLI11_PARSE(command, argc, argv);
  try {
    Preview(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
