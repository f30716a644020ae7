/*
 * Bakes five drawings and five small documents into a real atlas file, opens that file with the
 * engine's Atlas, and checks which sprites gained a second entry in a floor's group. The
 * constructor runs the whole chain from text to file, so the test method only asks questions of
 * the finished atlas. A lookup by name and group tells whether a copy exists, and reading back a
 * pixel of its page tells whether the copy shows the same picture.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "tools/bake/art/atlas_step.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

using namespace engine;

/// Sprites that the menu shows and floors of the game show too: the town on floor one alone; on floor two the
/// tree, which the game's scene also shows, and the lamp; and on floor three a picture too large to copy.
class FloorCopies : public testing::Test {
 protected:
  // The drawings and the documents must agree on names: an element's id in street.svg becomes the
  // last part of the sprite name that the documents mention.
  FloorCopies() {
    const File svg{"art/toys/street.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 700'>"
                   "<g id='town'><rect width='300' height='200' fill='#F80'/></g>"
                   "<g id='tree'><rect width='100' height='300' fill='#0A0'/></g>"
                   "<g id='lamp'><rect width='40' height='200' fill='#888'/></g>"
                   "<g id='own'><rect width='100' height='100' fill='#08F'/></g>"
                   "<g id='big'><rect width='800' height='700' fill='#F0F'/></g></svg>"};
    // Each child is named after its sprite, so shows({"town"}) gives "children: {town:
    // {SpriteRenderer: {sprite: toys/street/town}}, }". Doubled braces are how fmt writes a single
    // one.
    const auto shows = [](std::initializer_list<const char*> sprites) {
      std::string children = "children: {";
      for (const char* sprite : sprites) {
        children += fmt::format("{0}: {{SpriteRenderer: {{sprite: toys/street/{0}}}}}, ", sprite);
      }
      return children + "}";
    };
    // The Floor component on the first line is the one thing that sets these templates apart from
    // other documents.
    const auto floor_shows = [&](std::initializer_list<const char*> sprites) {
      return "Floor: {}\n" + shows(sprites);
    };
    const std::vector<File> documents = {
        {"scenes/Menu.yaml", shows({"town", "tree", "lamp", "big"})},
        {"scenes/Game.yaml",
         "children: {One: {template: floors/one}, Two: {template: floors/two}, Three: {template: "
         "floors/three}, "
         "Sign: {SpriteRenderer: {sprite: toys/street/tree}}}"},
        {"templates/floors/one.yaml", floor_shows({"town", "own"})},
        {"templates/floors/two.yaml", floor_shows({"tree", "lamp"})},
        {"templates/floors/three.yaml", floor_shows({"big"})},
    };
    // The join returns a single file, hence front(). The file has to be on disk before the atlas
    // opens it, which is why atlas_ is an optional filled in here.
    Files::Write(folder_.Path() / kAtlasFile, JoinAtlas(BakeSprites(svg), documents).front().bytes);
    atlas_.emplace(folder_.Path() / kAtlasFile);
  }

  // Gives null when the group has no entry of that name, which is how the test sees that no copy
  // was made.
  SpritePtr In(std::string_view sprite, std::string_view group) const {
    return atlas_->Find(fmt::format("toys/street/{}", sprite), atlas_->FindGroup(group));
  }
  // A sprite's region is in fractions of its page, so its centre times the page's size is a pixel.
  // The page is read back after Tend and AwaitAhead, once loading has had its turn.
  Pixel Middle(const Sprite& sprite) {
    const Atlas::Place place = atlas_->Locate(sprite);
    atlas_->Tend();
    atlas_->AwaitAhead();
    const Bitmap page = place.texture->Read(place.page);
    const Vec2i middle = Vec2i(sprite.region.Center() * Vec2(page.Size()));
    return page.At(middle.x, middle.y);
  }

  // Declared before the atlas so that it is destroyed after it: the atlas lets go of its file
  // before the folder goes.
  TemporaryFolder folder_;
  std::optional<Atlas> atlas_;
};

TEST_F(FloorCopies, CopiesTheSharedSpritesOfAFloorOntoItsPagesOnlyWhereThatSparesItTheSharedPages) {
  const SpritePtr town = atlas_->Find("toys/street/town");
  ASSERT_EQ(atlas_->GroupName(atlas_->GroupOf(*town)), Atlas::kSharedGroup) << "what the menu draws";
  EXPECT_EQ(In("town", Atlas::kSharedGroup), town);
  const SpritePtr copy = In("town", "templates/floors/one");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->atlas_index, town->atlas_index);
  EXPECT_EQ(atlas_->GroupName(atlas_->GroupOf(*copy)), "templates/floors/one");
  EXPECT_EQ(copy->size, town->size);
  EXPECT_EQ(copy->pivot, town->pivot);
  EXPECT_EQ(Middle(*copy), Middle(*town));
  // The town is filled with #F80, and a short hex digit is doubled: 8 becomes 0x88, which is 136.
  EXPECT_EQ(Middle(*copy), (Pixel{255, 136, 0, 255}));
  EXPECT_EQ(In("own", "templates/floors/one"), atlas_->Find("toys/street/own")) << "the floor's own sprite";

  EXPECT_EQ(In("tree", "templates/floors/two"), nullptr) << "the scene shows it too, on every floor";
  EXPECT_EQ(In("lamp", "templates/floors/two"), nullptr) << "the floor holds the shared pages for the tree";
  EXPECT_EQ(In("big", "templates/floors/three"), nullptr) << "larger than a copy may be";
}

}  // namespace
}  // namespace bake
