/*
 * Compares pictures made of rectangles with those before them and checks which pixels have to be
 * drawn again. `Show` records the shapes into one `DrawList`, has `Damage` compare it and returns
 * the `Repair` for a back buffer of the given age; the tests then look at its regions, pieces and
 * vertices. List, damage and atlas belong to the fixture, so what a test sees depends on the
 * pictures it has shown so far.
 */
#include "engine/render/damage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

constexpr Vec2i kScreen{320, 160};
constexpr Color kBackground = Color::Black();

/// Pictures made of plain or textured rectangles, given to one `Damage` in turn.
class DamageTest : public tests::SceneTest {
 protected:
  // The sprite is borrowed, so a test has to hold it for as long as it shows the shape.
  struct Shape {
    Rect area;
    Color color = Color::White();
    const Sprite* sprite = nullptr;
  };

  // An age of 1 asks what changed since the picture before, 2 since the one before that. The view
  // goes to `Compare` alone, so a test can move the camera while the shapes in the list stay where
  // they are.
  const Repair& Show(const std::vector<Shape>& shapes, int age = 1, Vec2i size = kScreen,
                     Mat4 view = Mat4(1)) {
    list.Clear();
    list.SetView(Mat4(1), Rect::FromCorners({}, size));
    for (const Shape& shape : shapes) list.AddQuad(shape.sprite, shape.area, shape.color);
    damage.Compare(list, size, kBackground, std::span(&view, 1));
    return damage.Since(age);
  }

  /// Whether some region holds the pixel, and draws every triangle of the list that touches it.
  bool Redraws(const Repair& repair, Vec2 pixel) const {
    if (repair.IsEverything()) return true;
    return std::ranges::any_of(repair.Regions(),
                               [&](const Repair::Region& region) { return region.pixels.Contains(pixel); });
  }

  Atlas atlas;
  DrawList list{atlas};
  Damage damage;
};

TEST_F(DamageTest, OnlyTheOldAndTheNewPlaceOfWhatChangedAreDrawnAgain) {
  const Rect box{40, 40, 20, 20}, moved{200, 90, 20, 20}, still{100, 100, 30, 30};
  // It takes two pictures before a repair can be partial, which is why the same picture is shown
  // twice before a change.
  EXPECT_TRUE(Show({{box}, {still}}).IsEverything()) << "the first picture";
  EXPECT_TRUE(Show({{box}, {still}}).IsEverything()) << "the first one still";
  EXPECT_TRUE(Show({{box}, {still}}).IsNothing());

  struct Case {
    const char* change;
    std::vector<Shape> next;
    std::vector<Vec2> redrawn, kept;
  };
  const SpritePtr white = Sprite::Of(std::make_shared<Texture>(Bitmap({4, 4}, Pixel::From(Color::White()))));
  const Case cases[] = {
      {"moved", {{moved}, {still}}, {{45, 45}, {205, 95}}, {{115, 115}, {10, 150}}},
      {"recoloured", {{box, Color(1, 0, 0, 1)}, {still}}, {{45, 45}}, {{115, 115}, {205, 95}}},
      {"removed", {{still}}, {{45, 45}}, {{115, 115}}},
      {"added", {{box}, {still}, {moved}}, {{205, 95}}, {{45, 45}, {115, 115}}},
      {"drawn from another sprite", {{box, Color::White(), white.get()}, {still}}, {{45, 45}}, {{115, 115}}},
  };
  for (const Case& test : cases) {
    // Back to the starting picture, or each case would be compared with the one before.
    Show({{box}, {still}});
    const Repair& repair = Show(test.next);
    ASSERT_FALSE(repair.IsEverything()) << test.change;
    for (const Vec2& pixel : test.redrawn) EXPECT_TRUE(Redraws(repair, pixel)) << test.change;
    for (const Vec2& pixel : test.kept) EXPECT_FALSE(Redraws(repair, pixel)) << test.change;
  }

  Show({{box}, {still}});
  EXPECT_TRUE(Show({{still}, {box}}).IsNothing()) << "apart, the order does not show";
  // Covers 120 to 150 and so shares 120 to 130 with `still`; there the order decides the colour.
  const Shape over{{120, 120, 30, 30}, Color(1, 0, 0, 1)};
  Show({{box}, {still}, over});
  const Repair& swapped = Show({{box}, over, {still}});
  EXPECT_TRUE(Redraws(swapped, {125, 125})) << "where they overlap";
  EXPECT_FALSE(Redraws(swapped, {45, 45}));
}

TEST_F(DamageTest, ARegionDrawsEverythingThatTouchesItInOrderAndNothingElse) {
  const Rect under{30, 30, 60, 60}, far{250, 120, 10, 10};
  Show({{under}, {{40, 40, 10, 10}}, {far}});
  Show({{under}, {{40, 40, 10, 10}}, {far}});
  const Repair& repair = Show({{under}, {{42, 40, 10, 10}, Color(0, 1, 0, 1)}, {far}});
  ASSERT_EQ(repair.Regions().size(), 1u);
  const Repair::Region& region = repair.Regions()[0];
  // The small square moves from 40 to 42 and is 10 wide, so both places span 40 to 52.
  EXPECT_EQ(region.pixels, (Rect{40, 40, 12, 10})) << "around its old and its new place, within the tiles";
  size_t triangles = 0;
  for (const Repair::Piece& piece :
       repair.Pieces().subspan(region.first_piece, region.end_piece - region.first_piece)) {
    triangles += piece.count / 3;
  }
  EXPECT_EQ(triangles, 4u) << "the square under it and the one that moved, but not the far one";
  // The first index must lead to a corner of the square beneath, which would otherwise paint over
  // the moved one.
  EXPECT_EQ(repair.Vertices()[repair.Indices().front()].position,
            list.Vertices()[list.Indices().front()].position)
      << "the one under it first";
}

TEST_F(DamageTest, WhatAnOpaqueShapeCoversIsNeitherComparedNorDrawnAgain) {
  const Rect box{40, 40, 10, 10}, lid{32, 32, 48, 48}, far{250, 120, 10, 10};
  const Color red(1, 0, 0, 1);
  struct Case {
    const char* lid;
    Color color;
    bool covers;
  };
  for (const Case test :
       {Case{"opaque", Color::White(), true}, Case{"translucent", Color(1, 1, 1, 0.5f), false}}) {
    // Shown twice so that the lid has come to rest, and the recoloured box is the one change left.
    Show({{box}, {lid, test.color}, {far}});
    Show({{box}, {lid, test.color}, {far}});
    // Under the opaque lid the red box cannot be seen and nothing is drawn; through the
    // translucent one it shows.
    EXPECT_EQ(Show({{box, red}, {lid, test.color}, {far}}).IsNothing(), test.covers) << test.lid;
  }

  // A change on the lid redraws the lid there, and neither clears nor draws what it hides.
  Show({{box}, {lid}, {{50, 50, 4, 4}}});
  const Repair& repair = Show({{box}, {lid}, {{50, 50, 4, 4}, red}});
  ASSERT_EQ(repair.Regions().size(), 1u);
  // The lid fills the region with opaque colour, so clearing first would be wasted.
  EXPECT_FALSE(repair.Regions()[0].clears);
  ASSERT_EQ(repair.Pieces().size(), 1u);
  EXPECT_EQ(repair.Pieces()[0].count, 12u) << "the lid and the speck, and not the box";
  EXPECT_EQ(repair.Vertices()[repair.Indices().front()].position, lid.Min());

  // Only what is upright is known to cover.
  list.Clear();
  list.SetView(Mat4(1), Rect::FromCorners({}, kScreen));
  list.AddQuad(nullptr, lid, Color::White());
  list.SetTransform(glm::rotate(Mat4(1), 0.1f, Vec3(0, 0, 1)));
  // Turned by the transform set before it, so it must not count; the square above was added
  // upright.
  list.AddQuad(nullptr, lid, Color::White());
  ASSERT_EQ(list.Covers().size(), 1u);
  EXPECT_EQ(list.Covers()[0].pixels, lid);
}

TEST_F(DamageTest, WhatChangesOverTheEdgeOfACoverIsDrawnFromTheCoverOnWhereItCovers) {
  const Rect sky{0, 0, 320, 160}, lid{32, 16, 64, 128};
  // Half over the lid's last column of tiles, and half beside it, over more tiles than a draw call is worth.
  const Rect speck{88, 20, 16, 100};
  Show({{sky}, {lid}, {speck}});
  Show({{sky}, {lid}, {speck}});
  const Repair& repair = Show({{sky}, {lid}, {speck, Color(1, 0, 0, 1)}});
  ASSERT_EQ(repair.Regions().size(), 2u);
  const auto triangles = [&](const Repair::Region& region) {
    std::vector<Vec2> firsts;
    for (const Repair::Piece& piece :
         repair.Pieces().subspan(region.first_piece, region.end_piece - region.first_piece)) {
      // Six indices make one square, so this notes the first corner of each shape drawn.
      for (size_t i = piece.first_index; i < piece.first_index + piece.count; i += 6) {
        firsts.push_back(repair.Vertices()[repair.Indices()[i]].position);
      }
    }
    return firsts;
  };
  for (const Repair::Region& region : repair.Regions()) {
    if (region.pixels == Rect{88, 20, 8, 100}) {
      EXPECT_FALSE(region.clears) << "the lid covers it";
      EXPECT_EQ(triangles(region), (std::vector{lid.Min(), speck.Min()})) << "and not the sky";
    } else {
      EXPECT_EQ(region.pixels, (Rect{96, 20, 8, 100}));
      EXPECT_TRUE(region.clears);
      EXPECT_EQ(triangles(region).front(), sky.Min());
    }
  }
}

TEST_F(DamageTest, APictureDrawnIntoChangesWhatDrawsFromIt) {
  const auto texture = std::make_shared<Texture>(Bitmap({4, 4}));
  const auto sprite = Sprite::Of(texture);
  const Rect box{40, 40, 20, 20};
  Show({{box, Color::White(), sprite.get()}, {{200, 100, 20, 20}}});
  Show({{box, Color::White(), sprite.get()}, {{200, 100, 20, 20}}});
  EXPECT_TRUE(Show({{box, Color::White(), sprite.get()}, {{200, 100, 20, 20}}}).IsNothing());
  // Area, colour and sprite stay the same, so the change lies in the texture alone.
  texture->Write({}, Bitmap({1, 1}, Pixel{255, 0, 0, 255}));
  const Repair& repair = Show({{box, Color::White(), sprite.get()}, {{200, 100, 20, 20}}});
  EXPECT_TRUE(Redraws(repair, {45, 45}));
  EXPECT_FALSE(Redraws(repair, {205, 105}));
}

TEST_F(DamageTest, ManyScatteredChangesAreDrawnInFewerLargerRegionsThanTheDrawCallsAllowed) {
  const auto texture = std::make_shared<Texture>(Bitmap({4, 4}));
  const auto sprite = Sprite::Of(texture);
  // Twenty-five specks far apart, all drawn from one texture and then from another: two draw calls whole.
  // Each may lie half on a lid of its own, so that its tiles have two floors.
  const auto specks = [&](Color color, bool on_lids) {
    std::vector<Shape> shapes;
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 5; ++y) {
        // The lid is 16 wide and the speck runs from 12 to 20, so each speck lies half on its lid.
        if (on_lids) shapes.push_back({{x * 64.f, y * 32.f, 16, 16}});
      }
    }
    for (const Sprite* from : {static_cast<const Sprite*>(nullptr), sprite.get()}) {
      for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) shapes.push_back({{x * 64.f + 12, y * 32.f + 4, 8, 6}, color, from});
      }
    }
    return shapes;
  };
  for (const bool on_lids : {false, true}) {
    Show(specks(Color::White(), on_lids));
    Show(specks(Color::White(), on_lids));
    const Repair& repair = Show(specks(Color(1, 0, 0, 1), on_lids));
    ASSERT_FALSE(repair.IsEverything());
    EXPECT_LE(repair.Pieces().size(), Damage::kMostPieces) << on_lids;
    for (const Shape& speck : specks(Color::White(), false)) {
      EXPECT_TRUE(Redraws(repair, speck.area.Min())) << on_lids;
      // One pixel inside, as the far corner itself lies outside the speck.
      EXPECT_TRUE(Redraws(repair, speck.area.Max() - Vec2(1))) << on_lids;
    }
  }
}

TEST_F(DamageTest, ChangesCloserThanADrawCallIsWorthAreDrawnAsOne) {
  // Each a tile apart from the next, and the last one far from them.
  const std::vector<Rect> specks{{2, 2, 8, 8}, {34, 2, 8, 8}, {66, 2, 8, 8}, {258, 130, 8, 8}};
  const auto shapes = [&](Color color) {
    std::vector<Shape> all;
    for (const Rect& speck : specks) all.push_back({speck, color});
    return all;
  };
  Show(shapes(Color::White()));
  Show(shapes(Color::White()));
  const Repair& repair = Show(shapes(Color(1, 0, 0, 1)));
  ASSERT_EQ(repair.Regions().size(), 2u);
  for (const Rect& speck : specks) EXPECT_TRUE(Redraws(repair, speck.Min()));
  // The first speck ends at 10 and the next begins at 34, so this pixel did not change and is
  // drawn because the two were joined.
  EXPECT_TRUE(Redraws(repair, {20, 5})) << "between the close ones";
  EXPECT_FALSE(Redraws(repair, {150, 80})) << "between them and the far one";
}

TEST_F(DamageTest, BackBuffersOfEachAgeGetWhatChangedSinceTheirPicture) {
  const Rect a{10, 10, 10, 10}, b{100, 10, 10, 10}, c{200, 10, 10, 10};
  Show({{a}, {b}, {c}});
  Show({{a}, {b}, {c}});
  Show({{a, Color(1, 0, 0, 1)}, {b}, {c}});
  // A back buffer two pictures old lacks both changes: `a` turned red one picture ago, `b` in this
  // one.
  const Repair& twice = Show({{a, Color(1, 0, 0, 1)}, {b, Color(1, 0, 0, 1)}, {c}}, 2);
  EXPECT_TRUE(Redraws(twice, {15, 15})) << "changed a picture before";
  EXPECT_TRUE(Redraws(twice, {105, 15}));
  EXPECT_FALSE(Redraws(twice, {205, 15}));
  // The same comparison asked for another age; `a` was red already in the picture before.
  EXPECT_FALSE(Redraws(damage.Since(1), {15, 15}));
  EXPECT_TRUE(damage.Since(0).IsEverything()) << "an unknown age";
  EXPECT_TRUE(damage.Since(Damage::kPicturesKept + 1).IsEverything()) << "older than what is kept";
}

TEST_F(DamageTest, ANewSizeOrViewOrAChangeOfMostOfTheScreenIsDrawnWhole) {
  const Rect box{10, 10, 10, 10};
  Show({{box}});
  Show({{box}});
  EXPECT_TRUE(Show({{box}}, 1, {400, 160}).IsEverything()) << "resized";
  Show({{box}}, 1, {400, 160});
  const Mat4 moved = glm::translate(Mat4(1), Vec3(1, 0, 0));
  // The shapes in the list have not changed, so the view alone makes the picture whole.
  EXPECT_TRUE(Show({{box}}, 1, {400, 160}, moved).IsEverything()) << "a camera moved";
  EXPECT_TRUE(Show({{box}}, 1, {400, 160}, moved).IsEverything()) << "and came to rest";
  EXPECT_TRUE(Show({{box}}, 1, {400, 160}, moved).IsNothing());
  Show({{box}, {{0, 0, 400, 160}, Color(0, 0, 1, 1)}}, 1, {400, 160}, moved);
  EXPECT_TRUE(Show({{box}, {{0, 0, 400, 160}, Color(0, 0, 1, 0.5f)}}, 1, {400, 160}, moved).IsEverything())
      << "a fade over everything";
  Show({{box}}, 1, {400, 160}, moved);
  damage.Forget();
  EXPECT_TRUE(Show({{box}}, 1, {400, 160}, moved).IsEverything()) << "a lost surface";
}

// Many shapes that all change fill the buffers as a pan does; one that blinks among them at rest leaves them
// mostly spare.
TEST_F(DamageTest, BuffersGiveBackTheirSpareRoomOnceAfterEnoughSmallPicturesAndKeepRepairingRight) {
  const auto many = [](float shift) {
    std::vector<Shape> shapes;
    // Ten rows of twenty, 16 pixels apart, which spread over the whole 320x160 screen.
    for (int i = 0; i < 200; ++i) shapes.push_back({{i % 20 * 16.f + shift, i / 20 * 16.f, 12, 12}});
    return shapes;
  };
  const Rect blinking{200, 100, 10, 10};
  for (float shift : {0.f, 0.f, 1.f, 2.f, 3.f}) Show(many(shift));
  // Returns a copy, since `auto` drops the reference, so the repair can still be read after the
  // question about spare room.
  const auto small_picture = [&](int i) {
    return Show({{blinking, i % 2 ? Color::White() : Color(1, 0, 0, 1)}, {{40, 40, 20, 20}}});
  };
  int given_back = 0;
  // Three times as long as needed, so that giving back a second time would be caught.
  for (int i = 0; i < 3 * Damage::kSmallPicturesBeforeGivingBack; ++i) {
    const Repair& repair = small_picture(i);
    given_back += damage.GivesBackSpareRoom();
    if (i < 3) continue;
    ASSERT_FALSE(repair.IsEverything()) << i;
    EXPECT_TRUE(Redraws(repair, {205, 105})) << i;
    EXPECT_FALSE(Redraws(repair, {45, 45})) << i;
  }
  EXPECT_EQ(given_back, 1) << "once a rest";

  // A camera that moves compares nothing, and so no picture of a pan counts as small.
  Show(many(5));
  // The first picture after it changes all that it drew.
  for (int i = 0; i <= Damage::kSmallPicturesBeforeGivingBack; ++i) small_picture(i);
  // The answer for this rest is taken here, so whatever is counted below comes from the pan.
  ASSERT_TRUE(damage.GivesBackSpareRoom());
  given_back = 0;
  for (int i = 1; i <= 10; ++i) {
    const Mat4 view = glm::translate(Mat4(1), Vec3(static_cast<float>(i), 0, 0));
    Show(many(0), 1, kScreen, view);
    given_back += damage.GivesBackSpareRoom();
  }
  EXPECT_EQ(given_back, 0) << "while panning";
}

/// What the backdrop does with each picture: how many regions it fills and how many it copies, as a frame
/// with the painter's backdrop would draw them.
struct BackdropUse {
  size_t filled = 0, copied = 0;
};

TEST_F(DamageTest, WhatHoldsStillUnderWhatMovesIsCopiedFromTheBackdropAndFilledAgainWhenItChanges) {
  damage.keys_backdrop = true;
  Backdrop backdrop;
  backdrop.least_worth = 0;
  const Color glass(0.5f, 0, 0, 0.5f);
  int picture = 0;
  // A see-through square that stays, with a speck that moves over it every picture.
  const auto show = [&](Rect under) {
    // Alternates between 50 and 51 from one call to the next, so something over the square changes
    // in each picture.
    const Rect speck{50.f + static_cast<float>(picture++ % 2), 50, 6, 6};
    const Repair& repair = Show({{under, glass}, {speck}});
    // Marks the regions of the repair just returned, so it must run before they are read.
    damage.CopyFromBackdrop(backdrop);
    BackdropUse use{repair.Fills().size(), 0};
    for (const Repair::Region& region : repair.Regions()) {
      use.copied += region.from_backdrop;
      if (!region.from_backdrop) continue;
      // The square takes the first six indices and comes from the backdrop; drawing goes on after
      // them.
      EXPECT_EQ(region.rest_index, repair.Pieces()[region.first_piece].first_index + 6)
          << "over the copy, only the speck";
    }
    return use;
  };
  const Rect under{40, 40, 40, 40};
  EXPECT_TRUE(Show({{under, glass}}).IsEverything()) << "the first picture";
  Show({{under, glass}});
  for (int i = 2; i < Damage::kPicturesStill; ++i) {
    const BackdropUse use = show(under);
    EXPECT_EQ(use.filled + use.copied, 0u) << "before the square has held still for long";
  }
  BackdropUse filling = show(under);
  // A key has to be wanted in two pictures before it is filled, so the fill may come one picture
  // later.
  if (filling.filled == 0) filling = show(under);
  EXPECT_EQ(filling.filled, 1u) << "once it held still for a picture before";
  EXPECT_EQ(filling.copied, 1u) << "and copied at once";
  for (int i = 0; i < 3; ++i) {
    const BackdropUse use = show(under);
    EXPECT_EQ(use.filled, 0u);
    EXPECT_EQ(use.copied, 1u) << "copied as it was filled";
  }

  // Moved a pixel, the square is drawn again with the speck until it holds still again, and then its new
  // place is filled before it is copied.
  const Rect moved{41, 40, 40, 40};
  bool filled = false;
  for (int i = 0; i < 3 * Damage::kPicturesStill; ++i) {
    const BackdropUse use = show(moved);
    if (i < Damage::kPicturesStill - 1) {
      EXPECT_EQ(use.filled + use.copied, 0u) << i;
    }
    // Noted before the copy is checked, as both may happen in the same picture.
    filled = filled || use.filled > 0;
    if (use.copied > 0) {
      EXPECT_TRUE(filled) << "copied at " << i << " before it was filled";
    }
  }
  EXPECT_TRUE(filled);

  backdrop.Forget();
  // The square has held still all along, so a single picture passes without the backdrop, not
  // `kPicturesStill` of them.
  const BackdropUse forgotten = show(moved);
  EXPECT_EQ(forgotten.copied + forgotten.filled, 0u) << "a backdrop let go holds nothing";
  const BackdropUse refilled = show(moved);
  EXPECT_EQ(refilled.filled, 1u) << "and is filled again";
  EXPECT_EQ(refilled.copied, 1u);
}

}  // namespace
}  // namespace engine
