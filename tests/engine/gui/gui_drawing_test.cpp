/*
 * Draws one gallery scene and checks the pictures by their pixels. Each test sets a screen size or
 * keeps the one it has, lets the scene draw, and then probes single points or the share of an area
 * that has a given colour. Points are given in GUI units from the middle of the screen, so the
 * same probes serve several screen shapes. Two tests look at the text drawing itself: how many
 * draw calls labels need, and whether glyphs survive a flood of others.
 */
#include "engine/gui/canvas.h"
#include "engine/gui/event_system.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

using tests::LooksLike;

class GuiGallery : public tests::PictureTest {
 protected:
  GuiGallery() { Scenes::LoadNow("gui_gallery", LoadMode::InPlace); }

  void ShootAt(Vec2i size, std::string_view name = {}) {
    // The size must be set before the step, so that the scene is laid out for it when the picture
    // is taken.
    Screen::SetSize(size);
    Step();
    Shoot(name);
  }

  // The screen is 1240 units high whatever its width. At 1024 by 768 the point (-740, 390) becomes
  // about (54, 626).
  static Vec2 PixelOf(Vec2 point) { return Vec2(Screen::Size()) / 2.f + point * (Screen::Height() / 1240.f); }

  /// The share of an area, in GUI units, that has this colour.
  float ShareOf(const char* color, Rect area) const {
    return ShareOfPixels(color, Rect::FromCorners(PixelOf(area.Min()), PixelOf(area.Max())));
  }
  float ShareOfPixels(const char* color, Rect pixels) const {
    int matches = 0;
    for (int i = 0; i < 1600; ++i) {
      // Samples a grid of 40 by 40 points: the remainder gives the column, the whole quotient the
      // row. Each sample sits at the lower corner of its cell, so the far edges of the area are
      // not read.
      const Vec2 point = pixels.Min() + pixels.Size() * Vec2(i % 40, i / 40) / 40.f;
      matches += testing::Value(AtPixel(point), LooksLike(color));
    }
    return matches / 1600.f;
  }

  /// Where an object's rectangle lies on the screen, in pixels.
  static Rect ScreenRectOf(std::string_view name) {
    const SceneObject& object = *Scenes::FindObject(name);
    const Rect local = object.GetComponent<RectTransform>()->GetRect();
    const auto canvas = object.GetComponentInParent<Canvas>();
    // Two opposite corners are enough only for a rectangle that is not turned.
    return Rect::FromCorners(canvas->WorldToScreen(object.TransformPoint(WithZ(local.Min(), 0))),
                             canvas->WorldToScreen(object.TransformPoint(WithZ(local.Max(), 0))));
  }
};

TEST_F(GuiGallery, LooksRightFromFourByThreeToUltrawide) {
  const std::tuple<const char*, Vec2, const char*> probes[] = {
      {"native size", {-740, 390}, "#FF0000"},      {"shadow", {-640, 290}, "#000000"},
      {"slice border", {-540, 350}, "#0000FF"},     {"slice middle", {-510, 350}, "#FFFF00"},
      {"filled", {-690, 220}, "#00FF00"},           {"unfilled", {-665, 220}, "#808080"},
      {"contained", {-440, 220}, "#FF0000"},        {"beside contained", {-470, 220}, "#808080"},
      {"covered", {-400, 92}, "#FFFF00"},           {"raw", {-630, 30}, "#FFFF00"},
      {"group alpha", {-700, -100}, "#BFBFBF"},     {"in the window", {390, -490}, "#0000FF"},
      {"clipped", {390, -510}, "#808080"},          {"in camera", {-400, -550}, "#FF00FF"},
      {"behind a sprite", {-600, -550}, "#000000"},
  };
  for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
    ShootAt(size, fmt::format("gui_{}x{}", size.x, size.y));
    for (const auto& [what, point, color] : probes)
      EXPECT_THAT(AtPixel(PixelOf(point)), LooksLike(color)) << what;
    // This one counts from the corner of the screen, not from its middle, so it follows the width.
    EXPECT_THAT(AtPixel({size.x - 2, 2}), LooksLike("#FF0000"));
    EXPECT_EQ(EventSystem::HitAt(PixelOf({-400, -550})), Scenes::FindObject("Strip"));

    EXPECT_GT(ShareOf("#FFFF00", {-750, -390, 500, 140}), 0.15f) << "the title";
    EXPECT_GT(ShareOf("#00FF00", {-730, 480, 170, 40}), 0.05f) << "world text";
    EXPECT_EQ(ShareOf("#000000", {-545, 480, 90, 40}), 1) << "world text behind a sprite";
  }
}

TEST_F(GuiGallery, ArabicRunsFromTheRightOverThreeLines) {
  ShootAt({1024, 768}, "gui_arabic");
  const Rect paragraph = ScreenRectOf("Arabic");
  const auto blank = [&](float left, float right, int line) {
    const float top = paragraph.Max().y - paragraph.height * static_cast<float>(line + 1) / 3;
    return ShareOfPixels("#FFFFFF", {paragraph.x + paragraph.width * left, top + paragraph.height / 12,
                                     paragraph.width * (right - left), paragraph.height / 6});
  };
  EXPECT_LT(blank(0, 0.2f, 0), 0.9f) << "the first line is full";
  EXPECT_LT(blank(0.8f, 1, 2), 0.9f) << "the last line ends at the right";
  EXPECT_EQ(blank(0, 0.6f, 2), 1) << "and leaves the left empty";
}

TEST_F(GuiGallery, LabelsInARowShareADrawCall) {
  const auto add_label = [](int size) {
    Make(fmt::format("Text: {{text: Plaster, font_size: {}}}", size), Scenes::FindObject("OnScreen"));
  };
  add_label(20);
  // The count is taken only once the first label has settled, as the later ones are compared with
  // it.
  ShootUntilSettled();
  const int with_one = painter.DrawCalls();
  for (int size = 21; size < 50; ++size) add_label(size);
  Shoot();
  EXPECT_EQ(painter.DrawCalls(), with_one);
}

TEST_F(GuiGallery, TextSurvivesAFullPageOfGlyphs) {
  ShootAt({1024, 768});
  const Bitmap before = shot;
  const auto flood = Make("Text: {font_size: 400}", Scenes::FindObject("OnScreen"))->GetComponent<Text>();
  // 58 characters at this size, each drawn in a frame of its own, compete with the title for room.
  for (char letter = 'A'; letter <= 'z'; ++letter) {
    flood->SetText(std::string(1, letter));
    painter.DrawFrame();
  }
  // The flood must be gone from the picture before it is compared with the first one.
  flood->SetText("");
  Scenes::FindObject("Title")->GetComponent<Text>()->SetText("Hello! ");
  Shoot();
  Scenes::FindObject("Title")->GetComponent<Text>()->SetText("Hello!");
  Shoot();
  for (int x = 0; x < 1024; ++x) {
    // Stops at the first pixel that is off, rather than reporting up to 2048 of them.
    for (const int y : {200, 580}) ASSERT_NEAR(shot.At(x, y).b, before.At(x, y).b, 4);
  }
}

}  // namespace
}  // namespace engine
