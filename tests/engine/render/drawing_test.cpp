/*
 * Draws small scenes and checks colours at chosen world points, or compares the vertices that
 * renderers put into a DrawList. Drawing builds its scenes from short texts, while Gallery loads a
 * prepared scene and poses it before a test body starts. In tests that probe a picture, Shoot has
 * to run after the scene changes and before the colours are read. The vertex tests need no
 * picture: they change one renderer step by step and demand, after each step, the same output as
 * from a renderer newly made in that state.
 */
#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/skinned_sprite_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

using tests::LooksLike;

// kBackground equals the grey of AddCamera's camera, so a probe that expects it asserts that
// nothing covers the point.
constexpr const char *kRed = "#FF0000", *kGreen = "#00FF00", *kBlue = "#0000FF", *kYellow = "#FFFF00",
                     *kWhite = "#FFFFFF", *kBlack = "#000000", *kMagenta = "#FF00FF",
                     *kBackground = "#808080";

struct Probe {
  const char* what;
  Vec2 point;
  const char* color;
};

class Drawing : public tests::PictureTest {
 protected:
  // Size 3 makes the view 6 units high, so a picture of 1000 by 600 has 100 pixels to a unit.
  static void AddCamera() {
    Make("{tag: MainCamera, Camera: {orthographic_size: 3, background: '#808080'}}");
  }
  // `more` lands inside the SpriteRenderer braces, so it can set further fields of the renderer
  // but none of the object. When it is empty the text keeps a trailing comma.
  static Handle<SceneObject> AddSquare(const char* color, float z, std::string_view more = "") {
    return Make(fmt::format("{{position: [0, 0, {}], SpriteRenderer: {{sprite: white, color: '{}', {}}}}}", z,
                            color, more));
  }

  // Points are in world units, so the same probes serve any screen size of the same proportions. A
  // mismatch doesn't stop the loop, so one run reports every wrong probe.
  void Expect(std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes) {
      EXPECT_THAT(At(probe.point.x, probe.point.y), LooksLike(probe.color)) << probe.what;
    }
  }
};

class Gallery : public Drawing {
 protected:
  Gallery() {
    Scenes::LoadNow("gallery", LoadMode::InPlace);
    Find("Cone")->GetComponent<MeshRenderer>()->mesh = {.vertices = {{0, 0, 0}, {2, 0, 0}, {1, 1.3f, 0}},
                                                        .colors = {{1, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                                                        .triangles = {0, 1, 2}};
    // Chest hangs below Waist, so the two turns add up and the chest leans 60 degrees from the
    // hips.
    Find("Waist")->SetLocalEuler({0, 0, -30});
    Find("Chest")->SetLocalEuler({0, 0, -30});
    // The comet has to travel over real frames to leave a trail. It ends at x = 2.5, so the probe
    // at 2.3 lies just behind it, while it passed 1.3 twelve frames earlier, long enough for the
    // trail to have gone.
    for (int frame = 0; frame <= 25; ++frame) {
      Find("Comet")->SetPosition({0.1f * frame, -2.5f, 0});
      Step();
    }
  }

  static Handle<SceneObject> Find(std::string_view name) { return Scenes::FindObject(name); }
};

TEST_F(Gallery, ShowsEveryKindOfShapeAtEverySize) {
  // All three sizes are 5:3 and so show the same 10 by 6 units, at 100, 50 and 360 pixels to a
  // unit.
  for (const Vec2i& size : {Vec2i(1000, 600), Vec2i(500, 300), Vec2i(3600, 2160)}) {
    SCOPED_TRACE(size.y);
    Screen::SetSize(size);
    Shoot(fmt::format("gallery_{}", size.y));
    // The mixed colours follow from blending half and half over the 80 grey: red gives C0 in its
    // own channel and 40 in the others, and white gives C0 in all three.
    Expect({
        {"a sprite's upper left", {-4.55f, 2.55f}, kRed},
        {"a sprite's lower right", {-4.05f, 2.05f}, kYellow},
        {"flipped", {-3.35f, 2.55f}, kGreen},
        {"seen from behind", {-2.15f, 2.55f}, kBlue},
        {"a see-through tint", {-0.7f, 2.3f}, "#C04040"},
        {"a slice's border", {0.2f, 2.3f}, kBlue},
        {"a slice's middle", {0.32f, 2.3f}, kYellow},
        {"the second tile", {3.5f, 2.55f}, kRed},
        {"the tile that is cut short", {4.65f, 2.05f}, kBlue},
        {"past the tiles", {4.85f, 2.05f}, kBackground},
        {"under a tilted glass's level", {-4, 0.9f}, kBlue},
        {"over its level", {-4.6f, 1.1f}, kBackground},
        {"progress made", {-3.1f, 1}, kGreen},
        {"progress to come", {-2.9f, 1}, kWhite},
        {"a fade", {-0.7f, 1}, "#C0C0C0"},
        {"a scrolled picture", {0.5f, 1.25f}, kGreen},
        {"where it wraps", {1.5f, 1.25f}, kRed},
        {"a camera's target, upright", {3.2f, 1.2f}, kRed},
        {"the hips, which stay", {-4.2f, -2.5f}, kBlue},
        {"the shirt over the trousers", {-4.15f, -1.95f}, kRed},
        {"the shoulders, which lean", {-3.47f, -1.17f}, kYellow},
        {"where they were", {-4.2f, -0.85f}, kBackground},
        {"a line's round end", {-2.02f, -2.6f}, kBlue},
        {"its corner", {-1.54f, -0.46f}, kBlue},
        {"a trail's head", {2.3f, -2.5f}, kGreen},
        {"a trail's past", {1.3f, -2.5f}, kBackground},
        {"vertex colours", {2, -1.49f}, kRed},
        {"a particle", {-0.8f, -2.2f}, kMagenta},
        {"a particle's turned corner", {-0.62f, -2.2f}, kMagenta},
        {"beside its corner", {-0.67f, -2.07f}, kBackground},
        {"a second camera", {4, -2.25f}, kRed},
        {"its background", {4, -2.9f}, kBlack},
        {"beside its viewport", {2.9f, -2.25f}, kBackground},
    });
  }
}

TEST_F(Gallery, PutsTheSamePixelsInTheWindow) {
  Shoot();
  painter.DrawFrame();
  Pixel upper_left;
  // Rows count from the bottom here. At 100 pixels to a unit, (45, 555) is 45 / 100 - 5 = -4.55
  // and 555 / 100 - 3 = 2.55, the gallery's "a sprite's upper left".
  glReadPixels(45, 555, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &upper_left);
  EXPECT_THAT(upper_left.ToColor(), LooksLike(kRed));
  // GL holds an error until it is asked for, so this one check also covers the calls before it.
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Gallery, ACloneOfABentFigureKeepsTheRestPoseAndDressesItself) {
  // The original gets its own material before it is cloned, so the last probe can show that
  // changing the clone's material leaves the original's alone.
  Find("Figure")->GetComponent<Renderer>()->OwnMaterial();
  const auto clone = Instantiate(*Find("Figure"), Vec3(-3, -2.7f, 0));
  // The bones are cloned while bent. Were that pose taken for the rest pose, straightening them
  // would bend the picture the other way.
  clone->Find("Hip/Waist")->SetLocalEuler({});
  clone->Find("Hip/Waist/Chest")->SetLocalEuler({});
  clone->GetComponent<Renderer>()->OwnMaterial()->SetFloat("_LowerInFront", 1);
  Shoot();
  Expect({{"upright again", {-3, -0.8f}, kYellow},
          {"trousers over the shirt", {-3, -1.95f}, kBlue},
          {"the original", {-4.15f, -1.95f}, kRed}});
}

/// Where the corners of what a renderer draws fall on the screen.
std::vector<Vec2> DrawnCorners(Renderer& renderer) {
  Atlas atlas;
  DrawList list(atlas);
  // The identity view leaves positions in world units, in a viewport reaching 100 units each way
  // from the origin.
  list.SetView(Mat4(1), {-100, -100, 200, 200});
  renderer.Draw(list);
  std::vector<Vec2> corners;
  for (const DrawList::Vertex& vertex : list.Vertices()) corners.push_back(vertex.position);
  return corners;
}

/// Each corner that a renderer draws at `pixels_per_unit`: where it falls, and its texture and colour.
std::vector<std::tuple<Vec2, Vec3, Vec4>> DrawnVertices(Renderer& renderer, float pixels_per_unit) {
  Atlas atlas;
  DrawList list(atlas);
  // Only x and y are scaled. At 40 pixels to a unit the viewport reaches 500 / 40 = 12.5 units
  // each way.
  list.SetView(glm::scale(Mat4(1), Vec3(pixels_per_unit, pixels_per_unit, 1)), {-500, -500, 1000, 1000});
  renderer.Draw(list);
  std::vector<std::tuple<Vec2, Vec3, Vec4>> vertices;
  for (const auto& [position, uv, color] : list.Vertices()) {
    vertices.emplace_back(position, uv, Vec4(color.r, color.g, color.b, color.a));
  }
  return vertices;
}

TEST_F(Drawing, ALineFollowsEveryChangeOfItsPointsLookAndScale) {
  const auto line =
      Make("{position: [1, 0], LineRenderer: {points: [[-2, 0], [2, 0.1], [2, 1]], world_space: false}}")
          ->GetComponent<LineRenderer>();
  float pixels_per_unit = 40;
  // The clone has drawn nothing yet, so it can't reuse anything from an earlier draw. The scale is
  // captured by reference and follows the change made to it below.
  const auto as_drawn_afresh = [&] {
    const auto fresh = Instantiate(*line);
    auto vertices = DrawnVertices(*fresh, pixels_per_unit);
    Destroy(fresh->Owner());
    return vertices;
  };
  auto before = DrawnVertices(*line, pixels_per_unit);
  // The changes pile up, so their order matters: world_space comes last, when the object stands at
  // x = 1 and is turned by 10 degrees, and reading the points as world positions therefore moves
  // the line.
  const std::function<void()> changes[] = {
      [&] {
        line->SetPoint(1, {2, 0.2f, 0});
      },
      [&] {
        // The line has points 0 to 2, so index 3 has to add one.
        line->SetPoint(3, {0, 1, 0});
      },
      [&] {
        line->Owner().SetLocalEuler({0, 0, 10});
      },
      [&] { line->width = 0.3f; },
      [&] { line->end_color = Color::Parse(kRed); },
      [&] { line->SharedMaterial()->alpha = 0.5f; },
      [&] { pixels_per_unit = 10; },
      [&] { line->world_space = true; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    const auto after = DrawnVertices(*line, pixels_per_unit);
    // The first check proves that the change shows at all, without which the second could pass on
    // a change that does nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, as_drawn_afresh());
    before = after;
  }
}

TEST_F(Drawing, AMeshsSmoothOutlineFollowsEveryChangeOfTheMesh) {
  const auto shape = Make("MeshRenderer: {}")->GetComponent<MeshRenderer>();
  // Vertex 3 belongs to no triangle until the second change.
  shape->mesh = {.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, .triangles = {0, 1, 2}};
  const auto as_drawn_afresh = [&] {
    const auto fresh = Make("MeshRenderer: {}")->GetComponent<MeshRenderer>();
    fresh->mesh = shape->mesh;
    auto vertices = DrawnVertices(*fresh, 40);
    Destroy(fresh->Owner());
    return vertices;
  };
  auto before = DrawnVertices(*shape, 40);
  const std::function<void()> changes[] = {
      [&] { shape->mesh.vertices[2].x = 3; },
      [&] {
        // The new triangle shares the edge from 0 to 2, which thereby turns from outline into
        // interior.
        shape->mesh.triangles.insert(shape->mesh.triangles.end(), {0, 2, 3});
      },
      [&] { shape->mesh.colors.assign(4, Color::Parse(kBlue).value()); },
      [&] {
        shape->mesh.triangles = {1, 2, 3};
      },
      [&] {
        // The number of triangles stays at one, so the count alone doesn't reveal this change.
        // Five vertices now meet four colours, and both renderers have to treat that alike.
        shape->mesh.vertices.push_back({-1, -1, 0});
        shape->mesh.triangles = {0, 1, 4};
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    const auto after = DrawnVertices(*shape, 40);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, as_drawn_afresh());
    before = after;
  }
}

TEST_F(Gallery, ABentFigureFollowsEveryMoveOfItsBonesAndEveryChangeOfItsPictures) {
  const auto figure = Find("Figure")->GetComponent<SkinnedSpriteRenderer>();
  const auto as_drawn_afresh = [&] {
    // Cloned in its current pose, so the clone's bones have to carry over every move made so far.
    const auto fresh = Instantiate(*figure);
    std::vector<Vec2> corners = DrawnCorners(*fresh);
    Destroy(fresh->Owner());
    return corners;
  };
  std::vector<Vec2> before = DrawnCorners(*figure);
  const std::function<void()> changes[] = {
      [&] {
        Find("Waist")->SetLocalEuler({0, 0, 20});
      },
      [&] {
        Find("Chest")->SetLocalScale({1.5f, 1, 1});
      },
      [&] {
        figure->Owner().SetPosition({-4, -2, 0});
      },
      [&] {
        // DrawnCorners compares positions alone, so another picture has to show in the shape that
        // is drawn.
        figure->sprite = Sprite::Load("test/disc");
        figure->material = nullptr;
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    const std::vector<Vec2> after = DrawnCorners(*figure);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, as_drawn_afresh());
    before = after;
  }
}

TEST_F(Gallery, APrintKeepsWhatTheMonitorShowed) {
  Shoot();
  const std::shared_ptr<Texture> monitor = Sprite::Load("targets/monitor")->texture;
  Find("Plain")->GetComponent<SpriteRenderer>()->SetSprite(Sprite::Of(monitor->Copy()));
  // Studio is switched off before the target is cleared, and the last probe relies on the second
  // Shoot leaving the target empty.
  Find("Studio")->SetActive(false);
  monitor->Clear();
  Shoot();
  Expect({{"the print", {-4.55f, 2.55f}, kRed}, {"the cleared monitor", {3.2f, 1.2f}, kBackground}});
}

TEST_F(Drawing, SortsByQueueThenDepthThenAge) {
  AddCamera();
  const auto front_is = [&](const char* color, const char* why) {
    Shoot();
    // The empty point is the origin, where all the squares lie on top of each other. Squares from
    // earlier steps stay, so each check builds on the ones before.
    Expect({{why, {}, color}});
  };
  const auto red = AddSquare(kRed, 39.999f);
  AddSquare(kGreen, 40);
  front_is(kRed, "nearer by a thousandth");
  AddSquare(kBlue, 39.999f);
  // Waking red again makes it the last to wake, though blue is still the younger at the same
  // depth.
  red->SetActive(false);
  red->SetActive(true);
  front_is(kBlue, "younger, whichever woke last");
  // At z = -5 this is the nearest square, so only its queue can put it behind. The default queue
  // must therefore be above 2002.
  AddSquare(kYellow, -5, "material: {queue: 2002}");
  front_is(kBlue, "a lower queue is behind");
  // This is the farthest square and still wins, so the default queue must be below 3001.
  AddSquare(kWhite, 90, "queue: 3001");
  front_is(kWhite, "a higher queue is in front");
}

// What a see-through shape leaves behind where it moves from is cleared to the background before the part is
// drawn again, as a whole picture would start from it, in the window and in a kept image alike.
TEST_F(Drawing, APartDrawnAgainStartsFromTheBackgroundUnderWhatIsSeeThrough) {
  AddCamera();
  // At half opacity a fault is easy to see: drawn once over the grey it gives about C04040, and
  // drawn again without clearing about E02020, some 32 steps apart in each channel.
  const auto glass = AddSquare("#FF000080", 0);
  for (const bool own_image : {false, true}) {
    painter.keeps_own_image = own_image;
    for (int frame = 0; frame < 8; ++frame) {
      glass->SetPosition({0.25f * frame, 0.1f * frame, 0});
      Step();
      painter.ShowFrame(window);
      const auto [shown, whole] = painter.ShownAndWhole();
      // Keeps the largest difference in any colour channel of any pixel; a difference of 1 is let
      // through below.
      int most_apart = 0;
      for (int y = 0; y < whole.Size().y; ++y) {
        for (int x = 0; x < whole.Size().x; ++x) {
          const Pixel a = shown.At(x, y), b = whole.At(x, y);
          most_apart = std::max({most_apart, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      }
      ASSERT_LE(most_apart, 1) << "frame " << frame << (own_image ? " in a kept image" : " in the window");
    }
  }
}

TEST_F(Drawing, LeavesNoSeamBetweenTilesAndNoDarkRimAroundSprites) {
  // The odd position keeps edges off whole pixels: at 480 rows a unit is 80 pixels, so the camera
  // is shifted by 1.04 and 0.56 pixels.
  Make("{tag: MainCamera, position: [0.013, 0.007], Camera: {orthographic_size: 3, background: '#00FF00'}}");
  // White lies behind the place where the two tiled sprites meet at x = 0, so a gap between tiles
  // would let it through.
  Make("{position: [0, 0, 2], SpriteRenderer: {sprite: white, size: [6, 4]}}");
  for (const float x : {-2.f, 2.f}) {
    Make(fmt::format(
        "{{position: [{}, 0], SpriteRenderer: {{sprite: test/tile, mode: Tiled, size: [4, 5]}}}}", x));
  }
  Make("{position: [0, 0, -1], rotation: 20, SpriteRenderer: {sprite: test/disc, color: '#00FF00'}}");
  for (const Vec2i& size : {Vec2i(640, 480), Vec2i(1283, 721), Vec2i(2560, 1080)}) {
    Screen::SetSize(size);
    Shoot();
    // Everything in view should be green. White showing through raises red, and a dark rim around
    // the disc lowers green.
    const auto is_off = [](Pixel pixel) { return pixel.r > 1 || pixel.g < 253; };
    EXPECT_EQ(std::count_if(shot.Data(), shot.Data() + size.x * size.y, is_off), 0) << size.y;
  }
}

TEST_F(Drawing, SmoothsTheOutlinesOfLinesAndMeshes) {
  AddCamera();
  // The upper edge runs at about y = 0.1 + 0.025x, so the row at 0.1 crosses it very gradually,
  // over some 40 pixels at 100 to a unit.
  Make("LineRenderer: {points: [[-2, -0.05], [2, 0.05]], width: 0.2}");
  // The triangles repeat two corners instead of sharing indices. Their common edge crosses y = 1.5
  // near x = -0.1, within the probed stretch, and at half opacity an overlap or a gap there would
  // give a second shade.
  Make("MeshRenderer: {material: {alpha: 0.5}}")->GetComponent<MeshRenderer>()->mesh = {
      .vertices = {{-2, 1, 0}, {2, 1, 0}, {2, 2.05f, 0}, {2, 2.05f, 0}, {-2, 1.95f, 0}, {-2, 1, 0}},
      .triangles = {0, 1, 2, 3, 4, 5}};
  Shoot();
  const auto shades_along = [&](float y) {
    std::set<std::string> shades;
    for (float x = -1; x < 1; x += 0.01f) shades.insert(At(x, y).ToString());
    return shades.size();
  };
  // A hard edge would give just two shades, the line's and the background's.
  EXPECT_GT(shades_along(0.1f), 10u);
  EXPECT_GT(shades_along(2), 10u);
  EXPECT_EQ(shades_along(1.5f), 1u) << "nothing shows where two triangles meet";
}

TEST_F(Drawing, DrawsOverlaysLastInTheirOrderAndWithinTheirClips) {
  struct Panel : Overlay {
    Panel(int order, Rect clip, Color color) : order(order), clip(clip), color(color) {}
    int OverlayOrder() const override { return order; }
    void DrawOverlay(DrawList& list) override {
      // Both clips hold at once, though the quad fills the whole viewport. Rows count from the
      // bottom, so y = 0 is row 300, inside the 320, and y = 0.3 is row 330, outside.
      list.PushClip({0, 0, 1000, 320});
      list.PushClip(clip);
      list.AddQuad(nullptr, list.Viewport(), color);
    }
    int order;
    Rect clip;
    Color color;
  };
  AddCamera();
  AddSquare(kGreen, -100);
  // The panel with the higher order is made first, so age can't explain its place in front. The
  // clips overlap from column 500 to 580: the probe at column 510 sees both panels, the one at 490
  // just the lower.
  const Panel upper(1, {500, 0, 100, 600}, {1, 0, 0}), lower(0, {480, 0, 100, 600}, {0, 0, 1});
  Shoot();
  Expect({{"upper", {0.1f, 0}, kRed}, {"lower", {-0.1f, 0}, kBlue}, {"clipped", {0.1f, 0.3f}, kGreen}});
}

}  // namespace
}  // namespace engine
