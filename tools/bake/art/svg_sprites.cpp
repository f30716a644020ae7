/*
 * Paints an SVG file's top-level groups that have ids as one sprite each, or the whole picture if
 * it has none. A sprite with a `data-frame` shows exactly that rectangle; any other is measured,
 * painted with room to spare and cropped to its visible pixels. Either way the pixels travel with
 * the rectangle of the file that they cover, from which size, pivot and border are then worked
 * out. Attributes that break a rule stop the file with an error at the element's line.
 */
#include "tools/bake/art/svg_sprites.h"

#include <fmt/format.h>

#include <set>

#include "tools/bake/art/packing.h"
#include "tools/bake/art/svg_document.h"

namespace bake {

using namespace engine;

namespace {

/// A world unit is 108 pixels high at 1080p.
constexpr float kPixelsPerArtUnit = 1.08f;

/// A sprite's pixels, and the rectangle of the file that they show.
struct Cutout {
  Bitmap pixels;
  Rect area;
  float margin = 0;  ///< The clear rim within `area`.
};

/// Paints one sprite of a document.
class SpritePainter {
 public:
  // The density is in pixels per unit of the file: a `data-resolution` of 2 gives 2.16.
  SpritePainter(const SvgDocument& svg, SvgDocument::Element element)
      : svg_(svg), element_(element), density_(kPixelsPerArtUnit * Inherited("data-resolution", 1)) {}

  PaintedSprite Paint(std::string name) const {
    const auto frame = svg_.Numbers(element_, "data-frame", 4);
    Cutout cutout = frame ? PaintFrame({(*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]}) : PaintAndCut();
    // Matters for a cropped sprite, whose loose painting was allowed to be four times as large.
    CheckSize(cutout.pixels.Size(), kLargestSprite);
    return {{.name = std::move(name),
             .size = cutout.area.Size(),
             .pivot = PivotIn(cutout.area),
             .border = BorderOf(cutout),
             .art_per_unit = Inherited("data-unit", 100)},
            std::move(cutout.pixels)};
  }

 private:
  /// A positive number from the sprite, or else from the file.
  float Inherited(const char* name, float fallback) const {
    // The sprite's own attribute hides the file's. Zero is refused too, as sizes are divided by
    // the density.
    for (const SvgDocument::Element holder : {element_, svg_.Root()}) {
      const auto value = svg_.Numbers(holder, name, 1);
      if (value && value->front() <= 0) svg_.Fail(holder, fmt::format("{} must be positive", name));
      if (value) return value->front();
    }
    return fallback;
  }

  void CheckSize(Vec2 pixels, int limit) const {
    if (std::max(pixels.x, pixels.y) <= static_cast<float>(limit)) return;
    svg_.Fail(element_,
              fmt::format("the sprite is over {} pixels across: tile it, or lower its data-resolution",
                          kLargestSprite));
  }

  /// A whole number of pixels fills the frame exactly, so that tiles meet without a seam.
  Cutout PaintFrame(Rect frame) const {
    if (frame.width <= 0 || frame.height <= 0) svg_.Fail(element_, "data-frame is empty");
    // A frame 33 wide at density 1.08 comes to 35.64 and is painted on 36 pixels, stretched
    // slightly to fit. A very thin frame still gets one pixel.
    const Vec2 size = glm::max(glm::round(frame.Size() * density_), 1.f);
    CheckSize(size, kLargestSprite);
    return {svg_.Paint(element_, frame, size), frame};
  }

  /// A rim of one clear pixel stays, which keeps the outline smooth when the sprite is turned.
  Cutout PaintAndCut() const {
    const Rect reach = svg_.Reach(element_);
    // Rounds outwards to whole pixels, so that the crop below can be turned back into file units.
    // A reach from 10 to 20 at density 1.08 is 10.8 to 21.6, which gives an origin of 10 and an
    // end of 23; the start is then 9, and the picture 14 pixels wide.
    const Vec2 origin = glm::floor(reach.Min() * density_), end = glm::ceil(reach.Max() * density_) + 1.f;
    CheckSize(end - origin, 4 * kLargestSprite);
    const Vec2 start = origin - 1.f;
    const Bitmap loose =
        svg_.Paint(element_, Rect::FromCorners(start / density_, end / density_), end - start);

    // Starts inside out, so that the first visible pixel sets both corners; a `max` still at -1
    // means that there was none.
    Vec2i min = loose.Size(), max(-1);
    for (int y = 0; y < loose.Size().y; ++y) {
      for (int x = 0; x < loose.Size().x; ++x) {
        if (loose.At(x, y).a == 0) continue;
        min = glm::min(min, {x, y});
        max = glm::max(max, {x, y});
      }
    }
    if (max.x < 0) svg_.Fail(element_, "the sprite paints nothing");
    // `max` moves by two: one because the end is exclusive, one for the rim. Ink in columns 5 to 9
    // gives 4 to 11, seven pixels.
    min -= 1;
    max += 2;
    return {loose.Cropped(min, max - min),
            Rect::FromCorners((start + Vec2(min)) / density_, (start + Vec2(max)) / density_), 1 / density_};
  }

  Vec2 PivotIn(Rect area) const {
    const auto pivot = svg_.Numbers(element_, "data-pivot", 2);
    if (!pivot) return Vec2(0.5f);
    // The file's y runs down and the pivot's runs up, as a fraction of the area. In an area of 100
    // by 200 at the origin, "50 200" becomes (0.5, 0), the middle of the bottom edge.
    return Vec2((*pivot)[0] - area.x, area.Max().y - (*pivot)[1]) / area.Size();
  }

  Border BorderOf(const Cutout& cutout) const {
    auto sides = svg_.Numbers(element_, "data-border", 4);
    if (!sides) return {};
    // The borders are given without the clear rim, which has pushed the outline inwards by the
    // margin on each side.
    for (float& side : *sides) side += cutout.margin;
    const Border border{(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]};
    // The two sides may meet exactly; the hundredth forgives rounding.
    if (border.left + border.right > cutout.area.width + 0.01f ||
        border.top + border.bottom > cutout.area.height + 0.01f) {
      svg_.Fail(element_, "data-border is larger than the sprite");
    }
    return border;
  }

  const SvgDocument& svg_;
  SvgDocument::Element element_;
  // Must stay the last member: its initializer calls `Inherited`, which reads the two above.
  float density_;
};

}  // namespace

std::vector<PaintedSprite> PaintSprites(const File& file) {
  const SvgDocument svg(file);
  // Drops the first folder and the extension: "art/things/apple.svg" gives "things/apple", and its
  // group "leaf" gives "things/apple/leaf".
  const std::string name = file.path.lexically_relative(*file.path.begin()).replace_extension();
  std::vector<PaintedSprite> sprites;
  std::set<std::string> ids;
  for (const SvgDocument::Element group : svg.NamedGroups()) {
    const std::string id = *SvgDocument::Attribute(group, "id");
    // The painter finds groups by id, and the id ends the sprite's name, so it must be unique.
    if (!ids.insert(id).second) svg.Fail(group, "a second sprite is called " + id);
    sprites.push_back(SpritePainter(svg, group).Paint(name + '/' + id));
  }
  if (sprites.empty()) sprites.push_back(SpritePainter(svg, svg.Root()).Paint(name));
  return sprites;
}

}  // namespace bake
