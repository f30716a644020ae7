#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/atlas.h"
#include "tools/bake/art/atlas_step.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

using namespace engine;

// Sprites larger than what loading ahead may ask for at once, so that it asks for one at a time: each is
// asked for only once the one before it has been loaded.
TEST(AtlasLoading, LoadsAheadFirstWhatItIsToldToLoadFirst) {
  std::string body, children;
  const std::vector<std::string> names = {"left", "middle", "right"};
  for (const std::string& name : names) {
    body += fmt::format("<g id='{}'><rect width='1200' height='1000' fill='#F80'/></g>", name);
    children += fmt::format("{}: {{SpriteRenderer: {{sprite: toys/wall/{}}}}}, ", name, name);
  }
  const File svg{"art/toys/wall.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1200 1000'>" + body + "</svg>"};
  const std::vector<File> documents = {
      {"templates/floors/one.yaml", "Floor: {}\nchildren: {" + children + "}"}};
  const TemporaryFolder folder;
  Files::Write(folder.Path() / kAtlasFile, JoinAtlas(BakeSprites(svg), documents).front().bytes);

  for (const std::string& first : names) {
    SCOPED_TRACE(first);
    Atlas atlas(folder.Path() / kAtlasFile);
    const auto loaded = [&] {
      std::vector<std::string> loaded;
      for (const std::string& name : names) {
        if (atlas.IsLoaded(*atlas.Find("toys/wall/" + name))) loaded.push_back(name);
      }
      return loaded;
    };
    atlas.Hold(atlas.FindGroup("templates/floors/one"));
    const Sprite* wanted = atlas.Find("toys/wall/" + first).get();
    atlas.LoadFirst({&wanted, 1});
    for (int frame = 0; frame < 2000 && loaded().empty(); ++frame) {
      atlas.Tend();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(loaded(), testing::ElementsAre(first));
  }
}

}  // namespace
}  // namespace bake
