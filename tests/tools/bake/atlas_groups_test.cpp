#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "tools/bake/art/atlas_step.h"
#include "tools/bake/art/sprite_uses.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

using namespace engine;

/// Large sprites, so that each takes a page of its own in a group: one for the menu, one for each floor, one
/// shared by both floors, one shown by the menu and a floor, and one that nothing names; and a small badge
/// docked at the screen's edge.
class AtlasGroups : public testing::Test {
 protected:
  AtlasGroups() {
    std::string body;
    for (const char* id : {"menu", "first", "second", "both", "shared", "loose"}) {
      body += fmt::format("<g id='{}'><rect width='1200' height='700' fill='#F80'/></g>", id);
    }
    const File svg{"art/toys/box.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1200 700'>" + body + "</svg>"};
    documents_ = {
        {"scenes/Menu.yaml",
         "children: {Logo: {SpriteRenderer: {sprite: toys/box/menu}}, Town: {SpriteRenderer: {sprite: "
         "toys/box/shared}}}"},
        {"scenes/Game.yaml", "children: {One: {template: floors/one}, Two: {template: floors/two}}"},
        {"templates/base/storey.yaml", "Floor: {}\nchildren: {Sign: {SpriteRenderer: {sprite: white}}}"},
        {"templates/floors/one.yaml",
         "template: base/storey\nchildren: {A: {SpriteRenderer: {sprite: toys/box/first}}, B: {template: "
         "things/both}, Town: {SpriteRenderer: {sprite: toys/box/shared}}}"},
        {"templates/floors/two.yaml", "template: base/storey\nDispenser: {made: \"@things/ball\"}"},
        {"templates/things/ball.yaml",
         "children: {Ball: {SpriteRenderer: {sprite: toys/box/second}}}\n"
         "Animation: {clip: things/both}"},
        {"animation/things/both.yaml", "frames: [toys/box/both]"},
        {"templates/base/dock.yaml", "Dock: {m_GroupKey: Dock}"},
        {"templates/services/badge.yaml",
         "template: base/dock\nchildren: {Face: {Image: {sprite: toys/badge}}}"},
    };
    std::vector<File> sprites = BakeSprites(svg);
    std::ranges::copy(BakeSprites({"art/toys/badge.svg",
                                   "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                                   "<rect width='100' height='100' fill='#08F'/></svg>"}),
                      std::back_inserter(sprites));
    Files::Write(folder_.Path() / kAtlasFile, JoinAtlas(sprites, documents_).front().bytes);
    atlas_.emplace(folder_.Path() / kAtlasFile);
  }

  const Sprite& Named(std::string_view name) const { return *atlas_->Find(name); }
  /// Whether every layer is white where plain colour is drawn from, and as far around as filtering reaches.
  bool WhiteUnderPlainColour(const Texture& texture) const {
    const Vec2i middle = Vec2i(glm::round(atlas_->White().region.Center() * Vec2(texture.Size())));
    for (int layer = 0; layer < texture.Pages(); ++layer) {
      const Bitmap page = texture.Read(layer);
      for (int y = middle.y - 2; y < middle.y + 2; ++y) {
        for (int x = middle.x - 2; x < middle.x + 2; ++x) {
          if (page.At(x, y) != Pixel::From(Color::White())) return false;
        }
      }
    }
    return true;
  }
  std::string_view GroupOf(std::string_view sprite) const {
    return atlas_->GroupName(atlas_->GroupOf(Named(sprite)));
  }
  int Group(std::string_view name) const { return atlas_->FindGroup(name); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      atlas_->Tend();
      atlas_->AwaitAhead();
    }
  }

  std::vector<File> documents_;
  TemporaryFolder folder_;
  std::optional<Atlas> atlas_;
};

TEST_F(AtlasGroups, PutsEachSpriteWithThePlaceThatNamesIt) {
  EXPECT_EQ(GroupOf("toys/box/menu"), "scenes/Menu");
  EXPECT_EQ(GroupOf("toys/box/first"), "templates/floors/one");
  EXPECT_EQ(GroupOf("toys/box/second"), "templates/floors/two") << "through a template and a reference";
  EXPECT_EQ(GroupOf("toys/box/both"), "scenes/Game") << "two floors of one scene, through an animation";
  EXPECT_EQ(GroupOf("toys/box/shared"), Atlas::kSharedGroup) << "the menu and a floor of the game";
  EXPECT_EQ(atlas_->GroupOf(Named("white")), -1) << "plain colours are drawn from every page";
  EXPECT_EQ(GroupOf("toys/badge"), Atlas::kSharedGroup) << "docked at the edge of every screen";
  EXPECT_EQ(GroupOf("toys/box/loose"), "") << "apart from what every screen draws";
  EXPECT_EQ(Group("templates/base/storey"), -1);
  EXPECT_TRUE(atlas_->IsPlace(Group("templates/floors/one")));
  EXPECT_TRUE(atlas_->IsPlace(Group("scenes/Game")));
  EXPECT_FALSE(atlas_->IsPlace(Group(Atlas::kSharedGroup))) << "a floor that shows it does not hold it";
  EXPECT_FALSE(atlas_->IsPlace(Group("")));
}

// The pages that the bake packs for: the menu draws its dialogs' too; the second floor shows no shared
// sprite.
TEST_F(AtlasGroups, HoldsTogetherThePlacesThatEachScreenShows) {
  std::map<std::string, Vec2i> sprites;
  for (const SpritePtr& sprite : atlas_->Sprites()) sprites.emplace(sprite->name, Vec2i(sprite->size));
  using Places = std::set<std::string>;
  EXPECT_THAT(PlaceSprites(documents_, sprites).held_together,
              testing::UnorderedElementsAre(Places{"", "scenes/Menu", "shared"},
                                            Places{"scenes/Game", "shared", "templates/floors/one"},
                                            Places{"scenes/Game", "templates/floors/two"}));
}

// What every screen draws is loaded as it is drawn, stays through rides while it is drawn, and goes once it
// is no longer drawn.
TEST_F(AtlasGroups, KeepsTheSharedPagesWhileDrawnAndLetsThemGoAfter) {
  const auto draw_shared = [this] {
    atlas_->Locate(Named("toys/box/shared"));
    atlas_->Locate(Named("toys/badge"));
  };
  const int first = Group("templates/floors/one"), second = Group("templates/floors/two");
  Frames(1);
  draw_shared();
  EXPECT_TRUE(atlas_->IsLoaded(Group(Atlas::kSharedGroup)));
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(first);
  for (const auto& [from, to] : {std::pair(first, second), std::pair(second, first)}) {
    atlas_->Hold(to);
    atlas_->LetGo(from);
    for (int frame = 0; frame <= Atlas::kFramesKept + 1; ++frame) {
      Frames(1);
      draw_shared();
    }
    EXPECT_TRUE(atlas_->IsLoaded(Group(Atlas::kSharedGroup)));
    EXPECT_EQ(atlas_->PagesHeld(), 3) << "the scene's, the floor's and the shared page";
  }
  atlas_->Hold(second);
  atlas_->LetGo(first);
  Frames(Atlas::kFramesKept + 2);
  EXPECT_FALSE(atlas_->IsLoaded(Group(Atlas::kSharedGroup)));
  EXPECT_EQ(atlas_->PagesHeld(), 2);
}

// The menu shows the shared sprites throughout, and a floor that shows them holds them, so there loading
// ahead must have them; on the other floors only dialogs show them, and they are loaded as they are drawn.
TEST_F(AtlasGroups, CountsASharedSpriteDrawnUnloadedAsMissedOnlyWhereItIsToBeLoadedAhead) {
  const Sprite& shared = Named("toys/box/shared");
  const int group = Group(Atlas::kSharedGroup);
  const auto missed = [this](const Sprite& sprite) {
    const int before = atlas_->WaitsSoFar().missed;
    atlas_->Locate(sprite);
    Frames(1);
    return atlas_->WaitsSoFar().missed - before;
  };
  Frames(1);
  EXPECT_EQ(missed(shared), 1) << "on the menu";
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(Group("templates/floors/two"));
  Frames(Atlas::kFramesKept + 2);
  ASSERT_FALSE(atlas_->IsLoaded(group));
  EXPECT_EQ(missed(shared), 0) << "on a floor that does not show it";
  Frames(Atlas::kFramesKept + 2);
  atlas_->Hold(group);
  Frames(2);
  EXPECT_TRUE(atlas_->IsLoaded(group)) << "loaded ahead for the floor that holds it";
  atlas_->Unload();
  EXPECT_EQ(missed(shared), 1) << "held, and not loaded ahead";
}

// A dialog closed on the menu leaves no page behind, while the menu's pages loaded ahead stay undrawn; in a
// place, the dialog's page waits for the next hold or let-go, as a floor's pages of no place do.
TEST_F(AtlasGroups, LetsADialogsPageGoOnTheMenuOnceItIsNoLongerDrawn) {
  const int menu = Group("scenes/Menu");
  atlas_->LoadAhead(menu);
  Frames(1);
  atlas_->Locate(Named("toys/box/loose"));
  Frames(1);
  EXPECT_EQ(atlas_->PagesHeld(), 2);
  Frames(2 * Atlas::kFramesKept);
  EXPECT_FALSE(atlas_->IsLoaded(Named("toys/box/loose")));
  EXPECT_TRUE(atlas_->IsLoaded(menu)) << "loaded ahead for what the menu shows next";

  atlas_->Hold(Group("scenes/Game"));
  Frames(Atlas::kFramesKept + 2);
  atlas_->Locate(Named("toys/box/loose"));
  Frames(2 * Atlas::kFramesKept);
  EXPECT_TRUE(atlas_->IsLoaded(Named("toys/box/loose")));
  atlas_->Hold(Group("templates/floors/one"));
  Frames(Atlas::kFramesKept + 2);
  EXPECT_FALSE(atlas_->IsLoaded(Named("toys/box/loose")));
}

TEST_F(AtlasGroups, LoadsAHeldFloorAheadAndLetsItGoWhenLeft) {
  const int first = Group("templates/floors/one"), second = Group("templates/floors/two");
  atlas_->Hold(Group("scenes/Game"));
  Frames(1);
  EXPECT_EQ(atlas_->PagesHeld(), 1) << "the scene's own page";
  EXPECT_TRUE(atlas_->IsLoaded(Group("scenes/Game")));
  EXPECT_FALSE(atlas_->IsLoaded(first));

  atlas_->Hold(first);
  Frames(1);
  EXPECT_TRUE(atlas_->IsLoaded(first)) << "at least one sprite a frame";
  EXPECT_EQ(atlas_->PagesHeld(), 2);

  // A ride: the next floor is held as the first, whose sprites were on view until now, is let go.
  atlas_->Locate(Named("toys/box/first"));
  atlas_->Hold(second);
  atlas_->LetGo(first);
  Frames(1);
  EXPECT_TRUE(atlas_->IsLoaded(second));
  EXPECT_EQ(atlas_->PagesHeld(), 3) << "the floor that was left stays on view for a while";
  Frames(Atlas::kFramesKept + 1);
  EXPECT_EQ(atlas_->PagesHeld(), 2);
  EXPECT_FALSE(atlas_->IsLoaded(first));
  EXPECT_TRUE(atlas_->IsLoaded(second)) << "what is kept moves up, and stays loaded";

  // Back again: the first floor comes back in the room that the second leaves.
  atlas_->Hold(first);
  atlas_->LetGo(second);
  Frames(Atlas::kFramesKept + 2);
  EXPECT_TRUE(atlas_->IsLoaded(first));
  EXPECT_EQ(atlas_->PagesHeld(), 2);
  const Texture& texture = *atlas_->Locate(Named("toys/box/first")).texture;
  EXPECT_EQ(texture.Pages(), 2) << "the texture shrinks to the pages in use once the floor left is let go";

  // The scene is left: with nothing held, the texture shrinks to what is in use.
  atlas_->LetGo(first);
  atlas_->LetGo(Group("scenes/Game"));
  atlas_->Locate(Named("toys/box/loose"));
  Frames(Atlas::kFramesKept);
  atlas_->Locate(Named("toys/box/loose"));
  Frames(2);
  EXPECT_EQ(atlas_->PagesHeld(), 1);
  EXPECT_EQ(texture.Pages(), 1);
  EXPECT_EQ(atlas_->Locate(Named("toys/box/loose")).page, 0);
}

TEST_F(AtlasGroups, GivesTheRoomOfTheMenuLeftToTheNextFloor) {
  const int menu = Group("scenes/Menu"), first = Group("templates/floors/one");
  Frames(1);
  atlas_->Locate(Named("toys/box/menu"));
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(first);
  Frames(1);
  const Texture& texture = *atlas_->Locate(Named("toys/box/first")).texture;
  EXPECT_EQ(texture.Pages(), 3) << "the menu's page is the room for one more floor";
  EXPECT_TRUE(atlas_->IsLoaded(menu)) << "still on view a frame ago";

  // A ride straight away, before the menu's page would be let go.
  atlas_->Hold(Group("templates/floors/two"));
  atlas_->LetGo(first);
  Frames(1);
  EXPECT_EQ(texture.Pages(), 3);
  EXPECT_FALSE(atlas_->IsLoaded(menu));
  EXPECT_TRUE(atlas_->IsLoaded(Group("templates/floors/two")));
  EXPECT_TRUE(atlas_->IsLoaded(first)) << "the floor left is still on view";
}

// Every layer has a white cell, so a floor draws plain colour in one batch with its sprites, at every size
// that the pages are shrunk to, and holds no page for it.
TEST_F(AtlasGroups, DrawsPlainColourFromTheWhiteCellOfAnyPage) {
  const Sprite& sprite = Named("toys/box/first");
  const Sprite* const kinds_of_plain[] = {nullptr, atlas_->Find(kWhiteSprite).get()};
  DrawList list(*atlas_);
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(Group("templates/floors/one"));
  for (const float pixels_per_unit : {54.f, 72.f, 108.f}) {
    SCOPED_TRACE(pixels_per_unit);
    atlas_->FitTo(pixels_per_unit);
    Frames(1);
    list.Clear();
    list.SetView(Mat4(1), {0, 0, 100, 100});
    for (const Sprite* plain : kinds_of_plain) list.AddQuad(plain, {0, 0, 10, 10}, Color::White());
    list.AddQuad(&sprite, {0, 0, 50, 50}, Color::White());
    for (const Sprite* plain : kinds_of_plain) list.AddQuad(plain, {10, 10, 10, 10}, Color(1, 0, 0, 1));
    EXPECT_EQ(list.Batches().size(), 1);
    const size_t count = list.Vertices().size();
    for (const size_t corner : {size_t{0}, size_t{4}, count - 5, count - 1}) {
      EXPECT_EQ(list.Vertices()[corner].uv, Vec3(atlas_->White().region.Center(), 0));
    }
    EXPECT_TRUE(WhiteUnderPlainColour(*atlas_->Locate(sprite).texture));
    EXPECT_EQ(atlas_->PagesHeld(), 2) << "the shared page is not held for plain colour";
  }

  // A layer that the texture keeps when it shrinks to no page is made anew, and gets its white cell too.
  atlas_->LetGo(Group("scenes/Game"));
  atlas_->LetGo(Group("templates/floors/one"));
  Frames(Atlas::kFramesKept + 2);
  const Atlas::Place first = atlas_->LocateWhite();
  EXPECT_EQ(atlas_->PagesHeld(), 0);
  ASSERT_EQ(first.texture->Pages(), 1);
  EXPECT_TRUE(WhiteUnderPlainColour(*first.texture));
}

TEST_F(AtlasGroups, UploadsNothingUnpackedForPagesOfAnotherSize) {
  const Sprite& both = Named("toys/box/both");
  const int whole = atlas_->Locate(both).texture->Size().x;
  atlas_->Hold(Group("scenes/Game"));
  // The window changes its size while the scene's sprite is unpacked at the size of before: once while it is
  // loaded ahead, once while it is drawn at once.
  for (const bool ahead : {true, false}) {
    SCOPED_TRACE(ahead ? "loaded ahead" : "drawn at once");
    atlas_->Unload();
    atlas_->Tend();
    atlas_->FitTo(ahead ? 54 : 72);
    if (ahead) Frames(2);
    const Bitmap page = atlas_->Locate(both).texture->Read();
    ASSERT_EQ(page.Size().x, whole / AtlasEntry::kGrid * (ahead ? 6 : 8));
    const int beside = static_cast<int>(both.region.Max().x * static_cast<float>(page.Size().x)) + 4;
    EXPECT_EQ(page.At(beside, 10), Pixel()) << "the sprite at its old size would reach this far";
    EXPECT_NE(page.At(beside - 8, 10), Pixel());
  }
}

TEST_F(AtlasGroups, KeepsAPageWhileASpriteOfItIsOnView) {
  const int first = Group("templates/floors/one");
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(first);
  Frames(1);
  // Something of the first floor rides along to the second, and is drawn there.
  atlas_->LetGo(first);
  for (int frame = 0; frame < 3 * Atlas::kFramesKept; ++frame) {
    Frames(1);
    atlas_->Locate(Named("toys/box/first"));
  }
  EXPECT_TRUE(atlas_->IsLoaded(first));
  EXPECT_EQ(atlas_->PagesHeld(), 2);
}

TEST_F(AtlasGroups, LoadsWhatNothingHoldsWhenFirstDrawnAndLetsItGoWhenAPlaceIsLeft) {
  const int menu = Group("scenes/Menu"), first = Group("templates/floors/one");
  Frames(1);
  EXPECT_EQ(atlas_->PagesHeld(), 0);
  const Atlas::Place loose = atlas_->Locate(Named("toys/box/loose"));
  atlas_->Locate(Named("toys/box/menu"));
  EXPECT_TRUE(atlas_->IsLoaded(menu));
  EXPECT_EQ(atlas_->PagesHeld(), 2);
  EXPECT_TRUE(WhiteUnderPlainColour(*loose.texture)) << "grown at once";
  Frames(2 * Atlas::kFramesKept);
  EXPECT_EQ(atlas_->Locate(Named("toys/box/loose")).page, loose.page) << "kept until a place is left";

  atlas_->Hold(first);
  Frames(1);
  atlas_->LetGo(first);
  for (int frame = 0; frame <= Atlas::kFramesKept; ++frame) {
    Frames(1);
    atlas_->Locate(Named("toys/box/loose"));
  }
  EXPECT_EQ(atlas_->PagesHeld(), 1) << "only what was drawn since";
  EXPECT_FALSE(atlas_->IsLoaded(menu));
  EXPECT_FALSE(atlas_->IsLoaded(first));
}

// As the menu's pages are, while the splash covers the screen.
TEST_F(AtlasGroups, LoadsAGroupAheadWithoutHoldingIt) {
  const int menu = Group("scenes/Menu"), first = Group("templates/floors/one");
  atlas_->LoadAhead(menu);
  Frames(1);
  EXPECT_TRUE(atlas_->IsLoaded(menu));
  EXPECT_EQ(atlas_->PagesHeld(), 1);
  atlas_->Hold(first);
  Frames(Atlas::kFramesKept + 2);
  EXPECT_FALSE(atlas_->IsLoaded(menu)) << "let go as the page of a place left, once not drawn";
  EXPECT_EQ(atlas_->PagesHeld(), 1);
}

// The menu's pages are drawn, and nothing holds them: entering a floor, with nothing let go, leaves the menu.
TEST_F(AtlasGroups, LetsThePagesOfTheMenuGoOnceAFloorIsEntered) {
  const int menu = Group("scenes/Menu"), first = Group("templates/floors/one");
  Frames(1);
  atlas_->Locate(Named("toys/box/menu"));
  atlas_->Locate(Named("toys/box/loose"));
  Frames(1);
  atlas_->Hold(Group("scenes/Game"));
  atlas_->Hold(first);
  // The menu stays on view for a while as the floor comes in.
  for (int frame = 0; frame <= 2 * Atlas::kFramesKept + 2; ++frame) {
    Frames(1);
    atlas_->Locate(Named("toys/box/first"));
    if (frame < Atlas::kFramesKept / 2) atlas_->Locate(Named("toys/box/menu"));
  }
  EXPECT_FALSE(atlas_->IsLoaded(menu));
  EXPECT_EQ(atlas_->PagesHeld(), 2) << "the scene's and the floor's, and not the loose sprite's";
  EXPECT_TRUE(atlas_->IsLoaded(first));
  EXPECT_EQ(atlas_->Locate(Named("toys/box/first")).texture->Pages(), 2);
}

// A texture on the graphics side grows off the frame, so a page drawn with no room shows at once from a
// texture of its own, and moves in once the texture has grown: whether the texture was growing already for a
// floor held, or nothing was growing.
TEST_F(AtlasGroups, DrawsAPageThatFindsNoRoomFromATextureOfItsOwnWhileTheTextureGrows) {
  const Window window{{.size = {100, 100}, .headless = true}};
  Gpu gpu;
  const int first = Group("templates/floors/one");
  for (const bool growing : {true, false}) {
    SCOPED_TRACE(growing ? "growing for a floor" : "nothing growing");
    atlas_.emplace(folder_.Path() / kAtlasFile);
    const Sprite& menu = Named("toys/box/menu");
    atlas_->Hold(Group("scenes/Game"));
    Frames(1);
    const Texture& texture = *atlas_->Locate(Named("toys/box/both")).texture;
    texture.Upload(gpu);
    ASSERT_EQ(texture.Pages(), 1);
    if (growing) atlas_->Hold(first);
    atlas_->Tend();

    const Atlas::Place apart = atlas_->Locate(menu);
    ASSERT_NE(apart.texture, &texture);
    EXPECT_EQ(texture.Pages(), 1) << "not grown in the frame";
    const Vec2i inside = Vec2i(menu.region.Center() * Vec2(texture.Size()));
    const Pixel orange = apart.texture->Read(apart.page).At(inside.x, inside.y);
    EXPECT_EQ(orange, (Pixel{255, 136, 0, 255}));
    EXPECT_TRUE(WhiteUnderPlainColour(*apart.texture));
    EXPECT_EQ(atlas_->LocateWhite(apart).texture, apart.texture) << "in one batch with the page apart";

    Atlas::Place place = apart;
    for (int frame = 0; frame < 2000 && (place.texture != &texture || (growing && !atlas_->IsLoaded(first)));
         ++frame) {
      place.texture->Upload(gpu);
      texture.Upload(gpu);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
      place = atlas_->Locate(menu);
    }
    ASSERT_EQ(place.texture, &texture);
    EXPECT_EQ(texture.Pages(), 3) << "with room for a floor besides";
    EXPECT_EQ(atlas_->IsLoaded(first), growing) << "the held floor, whose growth the page did not wait for";
    EXPECT_EQ(texture.Read(place.page).At(inside.x, inside.y), orange);
    EXPECT_EQ(texture.Read(atlas_->Locate(Named("toys/box/both")).page).At(inside.x, inside.y), orange)
        << "the page held before keeps its sprite";
    EXPECT_TRUE(WhiteUnderPlainColour(texture)) << "grown aside";
  }
}

}  // namespace
}  // namespace bake
