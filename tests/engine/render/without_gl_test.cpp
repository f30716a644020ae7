// What the game's logic relies on, none of which may need a window.

#include "engine/data/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_sprite_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/scene_test.h"

namespace engine {
namespace {

using tests::IsNear;
using RenderLogic = tests::SceneTest;

TEST_F(RenderLogic, ACameraConvertsBetweenWorldViewportAndScreen) {
  Screen::SetSize({800, 600});
  const auto camera =
      Make("{position: [10, 20, -10], Camera: {orthographic_size: 3, viewport: [0.5, 0, 0.5, 0.5]}}")
          ->GetComponent<Camera>();
  // The viewport is 400 by 300 pixels at the right of the screen's bottom edge. Size 3 is half the
  // height, so the view is 6 high and, at 4:3, 8 wide, centred on (10, 20). The point (12, 23) is
  // then 6/8 across and at the very top, which on the screen is 400 + 0.75 * 400 = 700 and 300.
  EXPECT_EQ(camera->WorldRect(), (Rect{6, 17, 8, 6}));
  EXPECT_THAT(camera->WorldToViewport({12, 23, 0}), IsNear(Vec3(0.75f, 1, 10)));
  EXPECT_THAT(camera->WorldToScreen({12, 23, 0}), IsNear(Vec3(700, 300, 10), 1e-3f));
  // The z of a screen point is its distance from the camera, so 0 gives the camera's own z of -10.
  EXPECT_THAT(camera->ScreenToWorld({700, 300, 0}), IsNear(Vec3(12, 23, -10)));

  camera->Owner().SetLocalEuler({0, 0, 90});
  // Turned by a quarter, the camera's right is the world's up: the middle of the right edge, 4
  // units from the centre, is at (10, 24).
  EXPECT_THAT(camera->ScreenToWorld({800, 150, 0}), IsNear(Vec3(10, 24, -10)));
  EXPECT_THAT(camera->WorldToScreen({10, 24, -10}), IsNear(Vec3(800, 150, 0), 1e-3f));

  EXPECT_FALSE(Camera::Main());
  camera->Owner().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);
}

// The sprite starts just above the view, and moving the camera up by 0.2 brings its lower edge in.
// The counts add up over the test, so a step that leaves the view keeps the number as it was.
TEST_F(RenderLogic, AnObjectHearsEachTimeThatItComesIntoView) {
  struct Watcher : Component {
    void OnBecameVisible() override { ++arrivals; }
    int arrivals = 0;
  };
  const auto camera = Make("Camera: {layers: [0]}");
  const auto thing = Make("{position: [0, 5.6], SpriteRenderer: {sprite: white}}");
  const auto watcher = thing->AddComponent<Watcher>();
  const auto arrivals_after = [&](const auto& change) {
    change();
    Step(2);
    return watcher->arrivals;
  };
  EXPECT_EQ(arrivals_after([] {}), 0);
  EXPECT_EQ(arrivals_after([&] { camera->SetPosition({0, 0.2f, 0}); }), 1);
  // The camera draws layer 0 only, so this takes the object out of view without moving it.
  EXPECT_EQ(arrivals_after([&] { thing->SetLayer(3); }), 1);
  EXPECT_EQ(arrivals_after([&] { thing->SetLayer(0); }), 2);
  // No frame passes before the object is active again, and yet its return counts as an arrival.
  thing->SetActive(false);
  EXPECT_EQ(arrivals_after([&] { thing->SetActive(true); }), 3);
}

// The changes build on one another, so their order matters. A picture of 100 pixels measures one
// unit, and its pivot is its lower left corner.
TEST_F(RenderLogic, ASpritesBoundsFollowEveryChangeOfItsPoseAndLook) {
  const auto parent = Make("{position: [10, 0, 0]}");
  const auto thing = Make("SpriteRenderer: {}", parent);
  const auto renderer = thing->GetComponent<SpriteRenderer>();
  const auto picture = [](Vec2i pixels) { return Sprite::Of(std::make_shared<Texture>(pixels), Vec2(0)); };
  renderer->SetSprite(picture({100, 100}));
  // With the parent at (20, 0) and doubled, the local position (1, 2) becomes (22, 4). The quarter
  // turn takes that offset of (2, 4) to (-4, 2), so the pivot is at (16, 2) and the square reaches
  // left from there to 14. Flips mirror about the pivot: 6 wide from 22 starts at 16.
  const struct {
    const char* change;
    std::function<void()> make;
    Rect bounds;
  } kChanges[] = {
      {"none", [] {}, {10, 0, 1, 1}},
      {"moved",
       [&] {
         thing->SetLocalPosition({1, 2, 0});
       },
       {11, 2, 1, 1}},
      {"its parent moved",
       [&] {
         parent->SetPosition({20, 0, 0});
       },
       {21, 2, 1, 1}},
      {"its parent grown",
       [&] {
         parent->SetLocalScale({2, 2, 1});
       },
       {22, 4, 2, 2}},
      {"its parent turned",
       [&] {
         parent->SetLocalEuler({0, 0, 90});
       },
       {14, 2, 2, 2}},
      {"its parent turned back", [&] { parent->SetLocalEuler({}); }, {22, 4, 2, 2}},
      {"stretched",
       [&] {
         renderer->SetSize({3, 1});
       },
       {22, 4, 6, 2}},
      {"flipped", [&] { renderer->SetFlipX(true); }, {16, 4, 6, 2}},
      {"flipped upright", [&] { renderer->SetFlipY(true); }, {16, 2, 6, 2}},
      {"its own size again", [&] { renderer->SetSize({}); }, {20, 2, 2, 2}},
      {"another sprite",
       [&] {
         renderer->SetSprite(picture({300, 100}));
       },
       {16, 2, 6, 2}},
      {"none at all", [&] { renderer->SetSprite(nullptr); }, {22, 4, 0, 0}},
      {"a new sprite where the old one was",
       [&] {
         renderer->SetSprite(picture({300, 100}));
         // Asking for the bounds here lets the renderer settle on the old sprite. The next one may
         // take the address that the old one freed, and its bounds must still be its own: 2 by 4,
         // flipped both ways from (22, 4) to (20, 0).
         renderer->WorldBounds();
         renderer->SetSprite(nullptr);
         renderer->SetSprite(picture({100, 200}));
       },
       {20, 0, 2, 4}},
  };
  for (const auto& [change, make, bounds] : kChanges) {
    make();
    EXPECT_THAT(renderer->WorldBounds()->Min(), IsNear(bounds.Min())) << change;
    EXPECT_THAT(renderer->WorldBounds()->Size(), IsNear(bounds.Size())) << change;
  }
}

TEST_F(RenderLogic, AMaterialIsSharedUntilARendererAsksForItsOwn) {
  Resources::AddDocument("materials/belt", "alpha: 0.5");
  const auto make = [] { return Make("MeshRenderer: {material: belt}")->GetComponent<Renderer>(); };
  const auto first = make(), second = make(), third = make();
  // From here on the first renderer has a copy, which the next line's change to the shared
  // material must not reach. The third still shares and sees 0.9.
  first->OwnMaterial()->SetFloat("_Alpha", 0.1f);
  second->SharedMaterial()->SetFloat("_Alpha", 0.9f);
  EXPECT_EQ(first->OwnMaterial()->alpha, 0.1f);
  EXPECT_EQ(third->material->alpha, 0.9f);

  // Copying a renderer copies a material of its own as well, with its values, while a shared one
  // stays shared.
  const auto own_copy = Instantiate(*first), shared_copy = Instantiate(*third);
  EXPECT_NE(own_copy->material, first->material);
  EXPECT_EQ(own_copy->material->alpha, 0.1f);
  EXPECT_EQ(shared_copy->material, third->material);
  // The misspelt name is intended: an unknown property throws instead of being ignored.
  EXPECT_THROW(first->material->SetFloat("_Alhpa", 1), std::invalid_argument);
}

TEST_F(RenderLogic, UnknownNamesAreFaultsInTheContent) {
  for (const char* yaml :
       {"SpriteRenderer: {sprite: nothing}", "MeshRenderer: {material: nothing}",
        "MeshRenderer: {material: {texture: nothing}}", "Camera: {target: targets/nothing}"}) {
    EXPECT_THROW(Make(yaml), ContentError) << yaml;
  }
}

TEST(Bitmaps, SurviveAPngAndATextureAndRefuseOtherBytes) {
  Bitmap picture({3, 2}, {255, 0, 0, 255});
  // A half transparent pixel shows whether colours are multiplied by alpha on the way, which would
  // turn 64 into 32.
  picture.At(2, 0) = {0, 64, 128, 128};
  const std::string png = Texture(picture).Copy()->Read().EncodePng();
  const Bitmap decoded = Bitmap::Decode(png).value();
  EXPECT_EQ(decoded.Size(), Vec2i(3, 2));
  EXPECT_EQ(decoded.At(2, 0), picture.At(2, 0));
  EXPECT_EQ(decoded.At(2, 1), picture.At(2, 1));
  // Nothing at all, text, and a PNG that breaks off soon after its header.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
    EXPECT_FALSE(Bitmap::Decode(bytes));
  }
}

TEST_F(RenderLogic, AVariantRedyesEveryPartWithOneColour) {
  Resources::AddDocument("templates/doll", R"(
Dye: {color: "#FF0000", parts: [Arm, Trunk]}
children: {Arm: {SpriteRenderer: {}}, Trunk: {SkinnedSpriteRenderer: {}}, Eye: {SpriteRenderer: {}}}
)");
  // The variant states only the colour and takes the list of parts from the template. Eye is not
  // in that list and keeps its white.
  const auto doll = Make("{template: doll, Dye: {color: [0, 0, 1, 1]}}");
  const Color blue{0, 0, 1};
  EXPECT_EQ(doll->Find("Arm")->GetComponent<SpriteRenderer>()->color, blue);
  EXPECT_EQ(doll->Find("Trunk")->GetComponent<SkinnedSpriteRenderer>()->color, blue);
  EXPECT_EQ(doll->Find("Eye")->GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(BitmapSizeTest, AFileTellsItsSizeWithoutBeingDecoded) {
  using namespace std::string_view_literals;
  const std::string png = Bitmap({300, 2}).EncodePng();
  EXPECT_EQ(Bitmap::SizeOf(png), Vec2i(300, 2));
  // Twenty bytes reach past the width but end before the height.
  EXPECT_FALSE(Bitmap::SizeOf(png.substr(0, 20)));

  const auto jpeg = "\xFF\xD8\xFF\xE0\0\x04..\xFF\xC2\0\x11\x08\x01\x02\x03\x04"sv;
  // A JPEG frame header gives the height before the width, so the last four bytes read 0x102 high
  // and 0x304 wide. Without the last byte the width is incomplete.
  EXPECT_EQ(Bitmap::SizeOf(jpeg), Vec2i(0x304, 0x102));
  EXPECT_FALSE(Bitmap::SizeOf(jpeg.substr(0, jpeg.size() - 1)));
}

}  // namespace
}  // namespace engine
