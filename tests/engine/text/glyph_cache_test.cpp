#include "engine/text/glyph_cache.h"

#include <gtest/gtest.h>

#include "engine/base/app_wide.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// The pixels of a glyph's sprite, as its page holds them.
Bitmap PixelsOf(const Sprite& sprite) {
  const Bitmap page = sprite.texture->Read();
  const Vec2 size = page.Size();
  const Vec2i corner(glm::round(sprite.region.Min() * size));
  return page.Cropped(corner, Vec2i(glm::round(sprite.region.Size() * size)));
}

// Few glyphs take a small page; more move on to pages twice as large, and each glyph's sprite shows its own
// picture on whichever page it lies.
TEST(GlyphCache, PagesGrowWithTheGlyphsAndEachSpriteShowsItsGlyph) {
  GlyphCache cache;
  const TextLayout text = LayOutText("Hospital nurse plaster", {}, {});
  std::vector<int> sides;
  for (int step = GlyphCache::StepFor(12); step <= GlyphCache::StepFor(200); ++step) {
    for (const TextLayout::Glyph& glyph : text.glyphs) {
      const GlyphCache::Entry& entry = cache.Find(glyph.id, step);
      if (!entry.sprite) continue;
      const int side = entry.sprite->texture->Size().x;
      if (sides.empty() || sides.back() != side) sides.push_back(side);

      const GlyphPicture picture = AppWide<Fonts>().Rasterise(glyph.id, std::exp2(step / 3.f));
      const Bitmap shown = PixelsOf(*entry.sprite);
      ASSERT_EQ(shown.Size(), picture.size);
      for (int i = 0; i < picture.size.x * picture.size.y; ++i) {
        ASSERT_EQ(shown.Data()[i].a, picture.coverage[i]) << "step " << step << ", pixel " << i;
      }
    }
  }
  EXPECT_EQ(sides, (std::vector<int>{256, 512, 1024}));
}

// A dialog full of text grows the page; once its labels are gone, the cache begins again on a small page, and
// a label that still holds a glyph of the large one keeps it until it finds it again.
TEST(GlyphCache, BeginsAgainOnASmallPageOnceTheGlyphsHeldWouldFitOne) {
  GlyphCache cache;
  const TextLayout text = LayOutText("Hospital nurse plaster", {}, {});
  const auto tidy = [&cache] {
    for (int frame = 0; frame < 100; ++frame) cache.Tidy();
  };
  const int small = GlyphCache::StepFor(12);
  std::vector<GlyphCache::Entry> dialog;
  for (int step = small; step <= GlyphCache::StepFor(200); ++step) {
    for (const TextLayout::Glyph& glyph : text.glyphs) dialog.push_back(cache.Find(glyph.id, step));
  }
  const GlyphCache::Entry label = cache.Find(text.glyphs[0].id, small);
  ASSERT_EQ(label.sprite->texture->Size().x, 1024);
  tidy();
  EXPECT_EQ(cache.Generation(), 0) << "the dialog still holds its glyphs";

  dialog.clear();
  tidy();
  EXPECT_EQ(cache.Generation(), 1);
  const GlyphCache::Entry found_again = cache.Find(text.glyphs[0].id, small);
  EXPECT_EQ(found_again.sprite->texture->Size().x, 256);
  EXPECT_EQ(PixelsOf(*found_again.sprite).Data()[0], PixelsOf(*label.sprite).Data()[0]);
  EXPECT_EQ(label.sprite->texture.use_count(), 1) << "only the label holds the large page now";
}

}  // namespace
}  // namespace engine
