#include "engine/render/draw_list.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/base/spare_room.h"
#include "engine/render/around_holes.h"
#include "engine/render/atlas.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// More repeats than this along one axis are a mistake, and would stall the frame.
constexpr int kMaxRepeats = 1024;

/// Whether `Polygon::Keep` leaves a corner at `at` where it is. The depths are those by which it cuts.
bool IsWithin(Vec2 at, Rect bounds) {
  const Vec2 min = bounds.Min(), max = bounds.Max();
  return at.x - min.x >= 0 && max.x - at.x >= 0 && at.y - min.y >= 0 && max.y - at.y >= 0;
}

/// A convex polygon that can be cut without allocating. A polygon is made for every shape drawn, so its room
/// is left as it is: only the corners that it holds are ever read, or copied.
class Polygon {
 public:
  static constexpr size_t kRoom = DrawList::kMaxCorners + 4;

  explicit Polygon(std::span<const Corner> corners) {
    for (const Corner& corner : corners) Add(corner);
  }
  Polygon(const Polygon& other) : count_(other.count_) {
    std::uninitialized_copy_n(other.room_.corners, count_, room_.corners);
  }
  Polygon& operator=(const Polygon&) = delete;

  std::span<Corner> Corners() { return {room_.corners, count_}; }

  /// Keeps the part in which the corners' `place` lies within `bounds`.
  template <class Vector>
  void Keep(Vector Corner::*place, Rect bounds) {
    if (LiesWithin(place, bounds)) return;
    for (const int axis : {0, 1}) {
      Cut([&](const Corner& corner) { return (corner.*place)[axis] - bounds.Min()[axis]; });
      Cut([&](const Corner& corner) { return bounds.Max()[axis] - (corner.*place)[axis]; });
    }
  }

 private:
  union Room {
    Room() {}  // Leaves the corners unfilled.
    Corner corners[kRoom];
  };

  /// Whether `Keep` would leave it whole. Most shapes are, and one look at each corner tells.
  template <class Vector>
  bool LiesWithin(Vector Corner::*place, Rect bounds) const {
    return std::all_of(room_.corners, room_.corners + count_,
                       [&](const Corner& corner) { return IsWithin(Vec2(corner.*place), bounds); });
  }

  void Add(const Corner& corner) {
    if (count_ < kRoom) std::construct_at(&room_.corners[count_++], corner);
  }

  /// Keeps the part in which `depth` is not negative.
  template <class Depth>
  void Cut(const Depth& depth) {
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;
    const Polygon whole = *this;
    count_ = 0;
    for (size_t i = 0; i < whole.count_; ++i) {
      const Corner &from = whole.room_.corners[i], &to = whole.room_.corners[(i + 1) % whole.count_];
      const float a = depth(from), b = depth(to);
      if (a >= 0) Add(from);
      if (a * b < 0) {
        const float t = a / (a - b);
        Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
      }
    }
  }

  Room room_;
  size_t count_ = 0;
};

/// A stretch of one axis, and the stretch of the sprite that it shows.
struct Span {
  float from, to, uv_from, uv_to;
};

/// One axis of a nine-slice or of a tiling. Lengths are in local units.
struct Slicing {
  float start, length, picture, low_border, high_border;
  const float* tile_offset;  ///< None stretches the middle.

  template <class Visit>
  void ForEachSpan(const Visit& visit) const {
    const float borders = low_border + high_border;
    const float shrink = borders > length ? length / borders : 1;
    const Span middle{start + low_border * shrink, start + length - high_border * shrink,
                      low_border / picture, 1 - high_border / picture};
    if (low_border > 0) visit(Span{start, middle.from, 0, middle.uv_from});
    if (middle.to > middle.from) VisitMiddle(middle, picture - borders, visit);
    if (high_border > 0) visit(Span{middle.to, start + length, middle.uv_to, 1});
  }

  template <class Visit>
  void VisitMiddle(Span middle, float tile, const Visit& visit) const {
    if (!tile_offset || !(middle.to - middle.from < tile * kMaxRepeats)) return visit(middle);
    const float origin = middle.from - Repeat(*tile_offset, 1) * tile;
    // Neighbours take their common edge from one expression, so no seam can open between them.
    const auto edge = [&](int index) { return origin + static_cast<float>(index) * tile; };
    for (int i = 0; i <= kMaxRepeats && edge(i) < middle.to; ++i) {
      const float from = std::max(edge(i), middle.from), to = std::min(edge(i + 1), middle.to);
      const auto uv = [&](float at) { return Lerp(middle.uv_from, middle.uv_to, (at - edge(i)) / tile); };
      visit(Span{from, to, uv(from), uv(to)});
    }
  }
};

bool IsOnSprite(Vec2 uv) {
  return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

std::array<Corner, 4> QuadCorners(Span x, Span y, Color color) {
  return {{{{x.from, y.from, 0}, {x.uv_from, y.uv_from}, color},
           {{x.to, y.from, 0}, {x.uv_to, y.uv_from}, color},
           {{x.to, y.to, 0}, {x.uv_to, y.uv_to}, color},
           {{x.from, y.to, 0}, {x.uv_from, y.uv_to}, color}}};
}

}  // namespace

void DrawList::Clear() {
  located_ = nullptr;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  covers_.clear();
  if (witness) witness->Cleared(*this);
}

void DrawList::GiveBackSpareRoom() {
  engine::GiveBackSpareRoom(vertices_, indices_, batches_, covers_);
}

void DrawList::SetView(const Mat4& world_to_pixels, Rect viewport) {
  local_to_pixels_ = world_to_pixels_ = world_to_pixels;
  clips_.assign(1, viewport);
  if (witness) witness->Entered(*this, nullptr);
}

void DrawList::SetTransform(const Mat4& local_to_world) {
  local_to_pixels_ = world_to_pixels_ * local_to_world;
  if (witness) witness->Entered(*this, &local_to_world);
}

float DrawList::PixelsPerUnit() const {
  return std::max(glm::length(Vec2(local_to_pixels_[0])), glm::length(Vec2(local_to_pixels_[1])));
}

Rect DrawList::ToPixels(Rect local) const {
  return BoundsUnder(local_to_pixels_, local);
}

void DrawList::PushPixelClip(Rect inner) {
  const Rect outer = clips_.back();
  const Vec2 min = glm::max(inner.Min(), outer.Min());
  clips_.push_back(Rect::FromCorners(min, glm::max(min, glm::min(inner.Max(), outer.Max()))));
}

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::AddQuad(const Sprite* sprite, Rect area, Color color, Rect part) {
  if (color.a <= 0 || !Shows(area)) return;
  if (const Rect opaque = (sprite ? *sprite : atlas_.White()).opaque; part == kWhole && opaque.width > 0) {
    NoteCover(
        Rect::FromCorners(area.Min() + opaque.Min() * area.Size(), area.Min() + opaque.Max() * area.Size()),
        color);
  }
  if (sprite && part == kWhole && sprite->holes.count > 0 && IsUpright()) {
    return AddAroundHoles(*sprite, area, color);
  }
  if (sprite && sprite->outline.count > 0 && part == kWhole) return AddOutline(*sprite, area, color);
  AddPolygon(sprite, QuadCorners({area.x, area.Max().x, part.x, part.Max().x},
                                 {area.y, area.Max().y, part.y, part.Max().y}, color));
}

bool DrawList::IsUpright() const {
  return local_to_pixels_[0].y == 0 && local_to_pixels_[1].x == 0;
}

void DrawList::NoteCover(Rect local, Color color) {
  // A shape that is turned or sheared covers no upright rectangle of pixels that is easily found.
  if (local.width == 0 || local.height == 0 || Pixel::From(color).a < 255 || !IsUpright()) return;
  const Rect pixels = ToPixels(local), clip = clips_.back();
  const Vec2 min = glm::max(pixels.Min(), clip.Min()), max = glm::min(pixels.Max(), clip.Max());
  if (min.x < max.x && min.y < max.y) covers_.push_back({Rect::FromCorners(min, max), indices_.size()});
}

// The rest of the sprite is clear, and would leave every pixel as it was.
void DrawList::AddOutline(const Sprite& sprite, Rect area, Color color) {
  std::array<Corner, Outline::kMostCorners> corners;
  const auto outline = sprite.outline.Corners();
  for (size_t i = 0; i < outline.size(); ++i) {
    corners[i] = {WithZ(area.Min() + outline[i] * area.Size(), 0), outline[i], color};
  }
  AddPolygon(&sprite, std::span(corners.data(), outline.size()));
}

// Pieces whose texture coordinates share an upright line share its pixels too, as the transform is upright.
void DrawList::AddAroundHoles(const Sprite& sprite, Rect area, Color color) {
  PiecesAroundHoles::Piece whole{{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, 4};
  if (const auto outline = sprite.outline.Corners(); !outline.empty()) {
    whole.count = outline.size();
    std::ranges::copy(outline, whole.corners.begin());
  }
  PiecesAroundHoles::ForEach(whole, sprite.holes.Rects(), [&](const PiecesAroundHoles::Piece& piece) {
    std::array<Corner, PiecesAroundHoles::kRoom> corners;
    for (size_t i = 0; i < piece.count; ++i) {
      corners[i] = {WithZ(area.Min() + piece.corners[i] * area.Size(), 0), piece.corners[i], color};
    }
    AddPolygon(&sprite, std::span(corners.data(), piece.count));
  });
}

void DrawList::AddScrolled(const Sprite* sprite, Rect area, Color color, Vec2 offset) {
  if (color.a <= 0) return;
  auto corners = QuadCorners({area.x, area.Max().x, offset.x, offset.x + 1},
                             {area.y, area.Max().y, offset.y, offset.y + 1}, color);
  AddRepeating(sprite, corners);
}

void DrawList::AddSliced(const Sprite* sprite, Rect area, Color color, float scale) {
  AddGrid(sprite, area, color, scale, nullptr);
}

void DrawList::AddTiled(const Sprite* sprite, Rect area, Color color, float scale, Vec2 offset) {
  AddGrid(sprite, area, color, scale, &offset);
}

void DrawList::AddGrid(const Sprite* sprite, Rect area, Color color, float scale, const Vec2* tile_offset) {
  if (!sprite) return AddQuad(sprite, area, color);
  if (color.a <= 0 || area.width <= 0 || area.height <= 0 || !Shows(area)) return;
  const Border& border = sprite->border;
  const Slicing columns{area.x,
                        area.width,
                        sprite->size.x * scale,
                        border.left * scale,
                        border.right * scale,
                        tile_offset ? &tile_offset->x : nullptr};
  const Slicing rows{area.y,
                     area.height,
                     sprite->size.y * scale,
                     border.bottom * scale,
                     border.top * scale,
                     tile_offset ? &tile_offset->y : nullptr};
  // A sprite opaque throughout covers all of the area; otherwise each piece of it that is opaque covers
  // itself.
  const bool opaque = sprite->opaque == kWhole;
  if (opaque) NoteCover(area, color);
  const auto within = [&](Span x, Span y) {
    const Rect box = sprite->opaque;
    return std::min(x.uv_from, x.uv_to) >= box.x && std::max(x.uv_from, x.uv_to) <= box.Max().x &&
           std::min(y.uv_from, y.uv_to) >= box.y && std::max(y.uv_from, y.uv_to) <= box.Max().y;
  };
  columns.ForEachSpan([&](Span x) {
    if (!Shows({x.from, area.y, x.to - x.from, area.height})) return;
    rows.ForEachSpan([&](Span y) {
      if (!opaque && within(x, y)) NoteCover(Rect::FromCorners({x.from, y.from}, {x.to, y.to}), color);
      AddPolygon(sprite, QuadCorners(x, y, color));
    });
  });
}

// Most shapes lie wholly within the clip, and go from the caller's corners straight into the list.
void DrawList::AddPolygon(const Sprite* sprite, std::span<const Corner> corners) {
  std::array<Vec2, Polygon::kRoom> pixels;
  if (corners.size() <= kMaxCorners) {
    const Rect clip = clips_.back();
    bool within = true;
    for (size_t i = 0; i < corners.size(); ++i) {
      pixels[i] = ToPixel(corners[i].position);
      within = within && IsWithin(pixels[i], clip);
    }
    if (within) return Emit(sprite, corners, pixels.data());
  }
  Polygon polygon(corners);
  for (Corner& corner : polygon.Corners()) corner.position = WithZ(ToPixel(corner.position), 0);
  polygon.Keep(&Corner::position, clips_.back());
  std::ranges::transform(polygon.Corners(), pixels.begin(),
                         [](const Corner& corner) { return Vec2(corner.position); });
  Emit(sprite, polygon.Corners(), pixels.data());
}

void DrawList::Emit(const Sprite* sprite, std::span<const Corner> corners, const Vec2* pixels) {
  const auto count = static_cast<uint32_t>(corners.size());
  if (count < 3) return;

  const Sprite& picture = sprite ? *sprite : atlas_.White();
  const auto [texture, page] = &picture == &atlas_.White() ? LocateWhite() : Locate(picture);
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, indices_.size()});
    texture->MarkListed();
  }
  const auto first = static_cast<uint32_t>(vertices_.size());
  for (uint32_t i = 2; i < count; ++i) {
    indices_.push_back(first);
    indices_.push_back(first + i - 1);
    indices_.push_back(first + i);
  }
  // The corners of a shape mostly share one colour.
  std::optional<Color> converted;
  Pixel pixel;
  const Vec2 region_min = picture.region.Min(), region_size = picture.region.Size();
  for (uint32_t i = 0; i < count; ++i) {
    const Corner& corner = corners[i];
    if (converted != corner.color) pixel = Pixel::From(*(converted = corner.color));
    const Vec2 from_top = sprite ? Vec2(corner.uv.x, 1 - corner.uv.y) : Vec2(0.5f);
    vertices_.push_back({pixels[i], Vec3(region_min + from_top * region_size, page), pixel});
  }
}

std::pair<const Texture*, int> DrawList::Locate(const Sprite& sprite) {
  if (located_ != &sprite) {
    const Atlas::Place place = atlas_.Locate(sprite);
    located_ = &sprite;
    location_ = {place.texture, place.page};
  }
  return location_;
}

std::pair<const Texture*, int> DrawList::LocateWhite() {
  std::optional<Atlas::Place> near;
  if (located_) near = {location_.first, location_.second};
  const Atlas::Place place = atlas_.LocateWhite(near);
  return {place.texture, place.page};
}

void DrawList::AddMesh(const Sprite* sprite, const Mesh& mesh, Color color, Vec2 offset) {
  if (color.a <= 0) return;
  const auto corner = [&](size_t index) {
    return Corner{mesh.vertices.at(index), (index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(0.5f)) + offset,
                  mesh.ColorAt(index) * color};
  };
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    Corner triangle[] = {corner(mesh.triangles[i]), corner(mesh.triangles[i + 1]),
                         corner(mesh.triangles[i + 2])};
    AddRepeating(sprite, triangle);
  }
}

void DrawList::AddCropped(const Sprite* sprite, std::span<const Corner> corners) {
  const auto all = [&](const auto& holds) { return std::ranges::all_of(corners, holds, &Corner::uv); };
  // Most pieces lie wholly on the sprite or wholly beside it, and need no cutting.
  if (all(IsOnSprite)) return AddPolygon(sprite, corners);
  for (const int axis : {0, 1}) {
    if (all([&](Vec2 uv) { return uv[axis] < 0; }) || all([&](Vec2 uv) { return uv[axis] > 1; })) return;
  }
  Polygon piece(corners);
  piece.Keep(&Corner::uv, kWhole);
  AddPolygon(sprite, piece.Corners());
}

// A region of the atlas cannot wrap, so the shape is cut along the edges of the repeats.
void DrawList::AddRepeating(const Sprite* sprite, std::span<Corner> corners) {
  if (!sprite) return AddPolygon(sprite, corners);
  std::optional<Rect> reach;
  for (const Corner& corner : corners) Enclose(reach, Rect::FromCenter(corner.uv, {}));
  const Vec2 first = glm::floor(reach->Min()), extent = reach->Max() - first;
  Vec2 repeat;
  for (int y = 0; y < Clamp(CeilToInt(extent.y), 1, kMaxRepeats); ++y) {
    for (int x = 0; x < Clamp(CeilToInt(extent.x), 1, kMaxRepeats); ++x) {
      const Vec2 last = std::exchange(repeat, first + Vec2(x, y));
      for (Corner& corner : corners) corner.uv += last - repeat;
      AddCropped(sprite, corners);
    }
  }
}

}  // namespace engine
