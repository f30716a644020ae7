/*
 * Draws small scenes of squares frame after frame and checks which objects RestDamage blames for
 * the redrawing. Show builds a draw list, lets Damage compare it with the frame before, and hands
 * the result to RestDamage with a picture of what is on screen. The tests then read the rows by
 * object path: why an object changed, how many tiles it cost, and how much of that was drawn for
 * nothing.
 */
#include "tools/playtest/game/rest_damage.h"

#include "engine/render/atlas.h"
#include "tests/support/scene_test.h"

namespace playtest {
namespace {

// Exactly 20 by 10 tiles of 16 pixels, so no tile is cut off at the edge.
constexpr Vec2i kScreen{320, 160};
// Wider than a tile, so a square touches at least two tiles in each direction.
constexpr Rect kBox{0, 0, 20, 20};

/// Frames of squares drawn in the spaces of objects, each object where the frame puts it, taken as a screen
/// at rest is. What is shown is a plain picture, which changes only where a test says so.
class RestDamageTest : public tests::SceneTest {
 protected:
  // The box starts at the origin, so `place` is the square's low corner and not its middle.
  struct Square {
    Handle<SceneObject> object;
    Vec2 place;
  };

  /// `covered` is drawn first, under an opaque sheet over the left half of the screen.
  void Show(std::vector<Square> squares, std::optional<Square> covered = {}, bool picture_changes = true) {
    list.Clear();
    list.SetView(Mat4(1), Rect::FromCorners({}, Vec2(kScreen)));
    if (covered) squares.insert(squares.begin(), *covered);
    for (size_t i = 0; i < squares.size(); ++i) {
      // The object itself is moved and its matrix given to the list, because changes are told
      // apart by the object whose space a shape is drawn in.
      squares[i].object->SetPosition(WithZ(squares[i].place, 0));
      list.SetTransform(squares[i].object->LocalToWorld());
      // Half transparent, so that a square hides nothing beneath it; the sheet below is the one
      // opaque shape.
      list.AddQuad(nullptr, kBox, Color(1, 0.5f, 0, 0.5f));
      // The sheet must come right after the covered square and before the others: order in the
      // list is order of painting.
      if (covered && i == 0) {
        list.SetTransform(sheet->LocalToWorld());
        list.AddQuad(nullptr, {0, 0, 160, 160}, Color::White());
      }
    }
    const Mat4 view(1);
    // Compare has to run on every frame, even on those not taken, since each frame is measured
    // against the last. Take then reads the damage of this one step.
    damage.Compare(list, kScreen, Color::Black(), std::span(&view, 1));
    if (picture_changes) ++picture.At(0, 0).r;
    // The first two frames are compared but not taken. Of 12 frames 10 are taken, and as the first
    // of those only starts the count, Frames() is 9.
    if (++frames > 2) rest.Take(list, drawers.Runs(), damage.Since(1), drawers, picture);
  }

  std::optional<RestDamage::Row> RowOf(const SceneObject& object) const {
    const std::vector<RestDamage::Row> rows = rest.Rows();
    const auto row = std::ranges::find(rows, object.Path(), &RestDamage::Row::path);
    return row == rows.end() ? std::nullopt : std::optional(*row);
  }

  static double Why(const RestDamage::Row& row, char letter) {
    // The letter must occur in kWhy, since its position there is the index into the row's shares.
    return row.why[RestDamage::kWhy.find(letter)];
  }

  Handle<SceneObject> mover = SceneObject::Create("Mover"), still = SceneObject::Create("Still"),
                      sheet = SceneObject::Create("Sheet");
  Atlas atlas;
  // Built on the atlas, which therefore has to be declared first.
  DrawList list{atlas};
  Drawers drawers;
  Damage damage;
  RestDamage rest{kScreen};
  Bitmap picture{kScreen};
  int frames = 0;
};

TEST_F(RestDamageTest, NamesWhatMovesAndChargesItWithTheTilesOfItsOldAndNewPlace) {
  for (int frame = 0; frame < 12; ++frame) Show({{mover, {200 + 3.f * frame, 40}}, {still, {40, 40}}});

  ASSERT_EQ(rest.Frames(), 9) << "the first frame taken only begins the count";
  const std::optional<RestDamage::Row> moved = RowOf(*mover);
  ASSERT_TRUE(moved);
  EXPECT_FALSE(RowOf(*still)) << "what stays costs nothing";
  EXPECT_EQ(rest.Rows().front().path, "Mover");
  // All of the mover's changes are put down to its position, so that share is 1.
  EXPECT_DOUBLE_EQ(Why(*moved, 'p'), 1);
  EXPECT_NEAR(moved->largest_shift, 3, 1e-4);
  // 20 pixels from y = 40 touch two rows of 16-pixel tiles; the old and new places, from x = 197 + 3 * frame
  // to 220 + 3 * frame for frames 3 to 11, touch three columns in frames 3, 7 and 8 and two in the others.
  EXPECT_DOUBLE_EQ(moved->tiles, (3 * 3 + 6 * 2) * 2 / 9.0);
  EXPECT_GT(moved->redrawn, 0);
  EXPECT_DOUBLE_EQ(moved->alone, moved->redrawn) << "nothing else damages its tiles";
  EXPECT_GT(rest.Layers(), 0);
  EXPECT_NEAR(rest.Layers(), moved->redrawn, 1e-6) << "it alone made the frames draw";
}

// The mover creeps a thousandth of a pixel a frame, which is put down to 'f' and not to 'p'. As
// the picture is left alone too, all that was redrawn counts as unseen.
TEST_F(RestDamageTest, TellsMovesThatChangeNoPixelAndTilesThatStayedTheSame) {
  for (int frame = 0; frame < 6; ++frame) {
    Show({{mover, {200 + frame / 1000.f, 40}}}, std::nullopt, false);
  }
  const std::optional<RestDamage::Row> crept = RowOf(*mover);
  ASSERT_TRUE(crept);
  EXPECT_GT(Why(*crept, 'f'), 0.5);
  EXPECT_EQ(Why(*crept, 'p'), 0);
  EXPECT_GT(crept->redrawn, 0);
  EXPECT_DOUBLE_EQ(crept->unseen, crept->redrawn) << "the picture shown never changed";
  EXPECT_DOUBLE_EQ(rest.LayersUnseen(), rest.Layers());
  EXPECT_EQ(rest.ShareChanged(), 0);
}

// The square runs from x = 40 to at most 75, well under the sheet that reaches 160. It still earns
// a row for changing the list, but with no tiles and no layers.
TEST_F(RestDamageTest, WhatAnOpaqueShapeHidesDamagesNothing) {
  for (int frame = 0; frame < 6; ++frame) Show({}, Square{mover, {40 + 3.f * frame, 40}});

  const std::optional<RestDamage::Row> hidden = RowOf(*mover);
  ASSERT_TRUE(hidden) << "it still changes the list";
  EXPECT_GT(Why(*hidden, 'p'), 0);
  EXPECT_EQ(hidden->tiles, 0);
  EXPECT_EQ(hidden->redrawn, 0);
  EXPECT_EQ(rest.Layers(), 0);

  const auto layers = rest.LayersAt(list, drawers.Runs(), {45, 45});
  ASSERT_EQ(layers.size(), 1u) << "only the sheet shows in a tile that it covers";
  EXPECT_EQ(layers[0].first, sheet->Id());
  EXPECT_FLOAT_EQ(layers[0].second, 1);
}

// The point (210, 45) lies in the tile from (208, 32) to (224, 48). The mover covers 12 by 8 of
// its 256 pixels, or 0.375, and the other square its full width over the same 8 rows, or 0.5.
// Layers are listed in the order of drawing.
TEST_F(RestDamageTest, ListsWhatEachDrawerPaintsInATile) {
  for (int frame = 0; frame < 4; ++frame) Show({{mover, {200, 40}}, {still, {208, 40}}});

  const auto layers = rest.LayersAt(list, drawers.Runs(), {210, 45});
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].first, mover->Id());
  EXPECT_FLOAT_EQ(layers[0].second, 12.f * 8 / 256) << "x from 208 to 220, y from 40 to 48";
  EXPECT_EQ(layers[1].first, still->Id());
  EXPECT_FLOAT_EQ(layers[1].second, 16.f * 8 / 256);
  EXPECT_EQ(drawers.PathOf(still->Id()), "Still");
}

}  // namespace
}  // namespace playtest
