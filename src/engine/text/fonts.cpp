/*
 * Sets Pango up for text layout with a fixed list of font files, and draws single glyphs as grey
 * coverage pictures. The constructor prepares the context that layouts are made with. `FaceOf`
 * gives each face that turns up a number, and `Rasterise` finds the face again by that number, so
 * a `GlyphId` is good only for the `Fonts` that numbered it. Cairo measures the glyph, and
 * FreeType renders it.
 */
#include "engine/text/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kFamilies = "Comfortaa,Noto Sans Arabic";
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
};

// Takes over a reference that the caller owns; borrowed pointers must not go in.
template <auto Destroy, class T>
auto Owned(T* object) {
  return std::unique_ptr<T, decltype(Destroy)>(object, Destroy);
}

/// Must come before Pango's first use, which would otherwise load the system's configuration.
void UseOwnFontFiles() {
  const auto config = Owned<FcConfigDestroy>(FcConfigCreate());
  for (const char* file : kFontFiles) {
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file))) {
      LogError(std::string("Missing font file: ") + file);
    }
  }
  // The library keeps a reference of its own, so ours may end with this function.
  FcConfigSetCurrent(config.get());
}

auto UnhintedOptions() {
  auto options = Owned<cairo_font_options_destroy>(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  return options;
}

auto AtSize(PangoFont* font, float pixels_per_em) {
  cairo_font_face_t* face =
      cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  cairo_matrix_t scale, identity;
  cairo_matrix_init_scale(&scale, pixels_per_em, pixels_per_em);
  cairo_matrix_init_identity(&identity);
  return Owned<cairo_scaled_font_destroy>(
      cairo_scaled_font_create(face, &scale, &identity, UnhintedOptions().get()));
}

/// The face under a scaled font, set to its size, for as long as this lives.
class FaceAtSize {
 public:
  // The lock may yield null. The scaled font must outlive this object, which unlocks it at the
  // end.
  explicit FaceAtSize(cairo_scaled_font_t* font) : font_(font), face_(cairo_ft_scaled_font_lock_face(font)) {}
  ~FaceAtSize() {
    if (face_) cairo_ft_scaled_font_unlock_face(font_);
  }
  FaceAtSize(const FaceAtSize&) = delete;
  FaceAtSize& operator=(const FaceAtSize&) = delete;

  FT_Face get() const { return face_; }
  FT_Face operator->() const { return face_; }

 private:
  cairo_scaled_font_t* font_;
  FT_Face face_;
};

/// As the font options say: the outline as drawn, with neither hinting nor a bitmap of the font's own.
constexpr FT_Int32 kLoadUnhinted = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// Puts `bitmap`'s top left at `corner` of the picture, as far as the picture reaches.
void CopyInto(GlyphPicture& picture, const FT_Bitmap& bitmap, Vec2i corner) {
  // Clipped to the picture: a 4x3 bitmap at corner (-1, 2) of a 10x10 picture gives first (0, 2)
  // and end (3, 5), so each row is copied from its column 1 on.
  const Vec2i first = glm::max(corner, Vec2i(0));
  const Vec2i end = glm::min(corner + Vec2i(bitmap.width, bitmap.rows), picture.size);
  for (int y = first.y; y < end.y; ++y) {
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y - corner.y) * bitmap.pitch;
    std::copy(row + first.x - corner.x, row + end.x - corner.x,
              picture.coverage.begin() + y * picture.size.x + first.x);
  }
}

}  // namespace

Fonts::Fonts() {
  // Fontconfig and Pango's font map belong to the process, not to one run of the app.
  [[maybe_unused]] static const bool configured = (UseOwnFontFiles(), true);
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  pango_cairo_context_set_font_options(context_, UnhintedOptions().get());
  // Positions rounded at the shaping size would leave uneven gaps once the text is scaled.
  pango_context_set_round_glyph_positions(context_, false);
  pango_context_set_language(context_, pango_language_from_string("en"));

  const auto font = Owned<pango_font_description_free>(pango_font_description_new());
  pango_font_description_set_family(font.get(), kFamilies);
  pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
  pango_context_set_font_description(context_, font.get());
}

Fonts::~Fonts() {
  for (PangoFont* font : faces_) g_object_unref(font);
  g_object_unref(context_);
}

uint16_t Fonts::FaceOf(PangoFont* font) {
  // Compared by face and not by font, so every size of a face shares one number. Entries are never
  // removed while this lives, so a number stays valid.
  auto known = std::ranges::find(faces_, pango_font_get_face(font), pango_font_get_face);
  if (known == faces_.end()) known = faces_.insert(known, PANGO_FONT(g_object_ref(font)));
  return static_cast<uint16_t>(known - faces_.begin());
}

GlyphPicture Fonts::Rasterise(GlyphId glyph, float pixels_per_em) const {
  const auto font = AtSize(faces_.at(glyph.face), pixels_per_em);
  const cairo_glyph_t shape{glyph.index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font.get(), &shape, 1, &ink);
  // Blank glyphs, such as a space, have no ink and give an empty picture.
  if (ink.width <= 0 || ink.height <= 0) return {};

  // Whole pixels round the ink, y down, and one empty pixel more all round.
  const Vec2i first = Vec2i(glm::floor(Vec2(ink.x_bearing, ink.y_bearing))) - 1;
  // Ink from x 1.3 to 6.5 gives a first column of 0 and a width of 7 + 1 - 0 = 8: columns 1 to 6
  // hold ink, 0 and 7 stay empty.
  const Vec2i size =
      Vec2i(glm::ceil(Vec2(ink.x_bearing + ink.width, ink.y_bearing + ink.height))) + 1 - first;
  const FaceAtSize face(font.get());
  if (!face.get() || FT_Load_Glyph(face.get(), glyph.index, kLoadUnhinted) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return {};
  }
  GlyphPicture picture{size, {first.x, -first.y}, std::vector<uint8_t>(size.x * size.y)};
  const FT_GlyphSlot slot = face->glyph;
  // `bitmap_top` counts upwards from the baseline, so it is negated to match `first`. The slot
  // belongs to the face, hence the copy while the lock is held.
  CopyInto(picture, slot->bitmap, Vec2i(slot->bitmap_left, -slot->bitmap_top) - first);
  return picture;
}

}  // namespace engine
