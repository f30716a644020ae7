/*
 * Compares successive frames of one screen and charges the cost of redrawing to the drawers whose
 * output differs. Take drives it: it marks the tiles whose pixels differ, finds the cover under
 * each tile, measures what the repair paints per tile, then gathers the triangles by drawer.
 * Charge sets that frame against the one before and adds to the sums per drawer, which Rows folds
 * by path. The vectors with an entry per tile share one index, row times `tiles_.x` plus column,
 * with row 0 at the bottom.
 */
#include "tools/playtest/game/rest_damage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/texture.h"

namespace playtest {
namespace {

constexpr int kTile = Damage::kTileSide;
/// Less than this moves no edge by a level of colour.
constexpr float kUnseenShift = 1.f / 512;

// Xors each byte in before multiplying, so the order counts: a drawer that draws the same
// triangles in another order gets another `place`, bar a collision.
uint64_t Mix(uint64_t sum, const void* bytes, size_t size) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) sum = (sum ^ byte[i]) * 0x100000001b3ull;
  return sum;
}

template <class T>
uint64_t Mix(uint64_t sum, const T& value) {
  return Mix(sum, &value, sizeof value);
}

/// The area of the part of a triangle within `bounds`.
float AreaWithin(const std::array<Vec2, 3>& triangle, Rect bounds) {
  // Clips the triangle against the four edges in turn. If nothing is left, the later loops do not
  // run and the area is 0. The triangle (0,0), (4,0), (0,4) in a 2 by 2 square at the origin
  // leaves the square's own corners, an area of 4.
  std::vector<Vec2> polygon(triangle.begin(), triangle.end()), cut;
  const auto keep = [&](int axis, float edge, float side) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      const float a = (from[axis] - edge) * side, b = (to[axis] - edge) * side;
      if (a >= 0) cut.push_back(from);
      // Only a strict change of sign adds a crossing, so a corner right on the edge is not added
      // twice. With a = 3 and b = -1 the crossing lies 3/4 of the way along.
      if (a * b < 0) cut.push_back(from + (to - from) * (a / (a - b)));
    }
    std::swap(polygon, cut);
  };
  keep(0, bounds.x, 1);
  keep(0, bounds.Max().x, -1);
  keep(1, bounds.y, 1);
  keep(1, bounds.Max().y, -1);
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

Rect Intersection(Rect a, Rect b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // The upper corner never falls below the lower, so rectangles that do not meet get a size of 0,
  // not a negative one: 0 to 10 and 20 to 30 become 20 to 20.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

template <class Vertex>
std::array<Vec2, 3> TriangleAt(std::span<const uint32_t> indices, std::span<const Vertex> vertices,
                               size_t first) {
  return {vertices[indices[first]].position, vertices[indices[first + 1]].position,
          vertices[indices[first + 2]].position};
}

}  // namespace

RestDamage::RestDamage(Vec2i screen) : screen_(screen), tiles_((screen + kTile - 1) / kTile) {
  total_heat_.assign(static_cast<size_t>(tiles_.x) * tiles_.y, 0);
}

// The order of the steps matters. Gather reads `floors_` and `drawn_again_`, so the covers and the
// repair come first; it also clears `now_`, so the previous frame must have moved to `last_` by
// then. FindOrder needs both maps filled.
void RestDamage::Take(const DrawList& list, std::span<const Drawers::Run> runs, const Repair& repair,
                      const Drawers& drawers, Bitmap shown) {
  CompareShown(std::move(shown));
  FindFloors(list);
  MeasureRepair(repair);
  std::swap(now_, last_);
  std::swap(order_now_, order_last_);
  Gather(list, runs);
  FindOrder(now_, order_now_, last_);
  FindOrder(last_, order_last_, now_);
  // The first frame has nothing to be charged against, so `frames_` counts comparisons: three
  // calls leave it at 2.
  if (!std::exchange(primed_, true)) return;
  Charge(drawers);
  for (size_t tile = 0; tile < heat_.size(); ++tile) total_heat_[tile] += heat_[tile];
  regions_ += static_cast<double>(repair.Regions().size());
  pieces_ += static_cast<double>(repair.Pieces().size());
  ++frames_;
}

void RestDamage::CompareShown(Bitmap shown) {
  seen_changed_.assign(total_heat_.size(), last_shown_.Empty());
  if (!last_shown_.Empty()) {
    for (int row = 0; row < screen_.y; ++row) {
      // Bitmap rows run from the top and tile rows from the bottom, so row 0 falls in the highest
      // tile row.
      const int y = screen_.y - 1 - row;
      for (int x = 0; x < screen_.x; ++x) {
        if (shown.At(x, row) == last_shown_.At(x, row)) continue;
        seen_changed_[size_t(y / kTile) * tiles_.x + x / kTile] = 1;
        changed_pixels_ += 1;
      }
    }
  }
  last_shown_ = std::move(shown);
}

// A tile lies under the last shape that covers all of it that lies on the screen.
void RestDamage::FindFloors(const DrawList& list) {
  floors_.assign(total_heat_.size(), 0);
  for (const DrawList::Cover& cover : list.Covers()) {
    const Rect pixels = cover.pixels;
    // Rounding up skips a tile covered only in part at the low side, and the breaks below do so at
    // the high side. A cover from 0.5 to 3.2 tiles takes tiles 1 and 2, and also 3 if the screen
    // ends before 3.2.
    const int x0 = static_cast<int>(std::ceil(pixels.x / kTile)),
              y0 = static_cast<int>(std::ceil(pixels.y / kTile));
    for (int y = std::max(y0, 0); y < tiles_.y; ++y) {
      if (std::min((y + 1) * kTile, screen_.y) > pixels.Max().y) break;
      for (int x = std::max(x0, 0); x < tiles_.x; ++x) {
        if (std::min((x + 1) * kTile, screen_.x) > pixels.Max().x) break;
        floors_[static_cast<size_t>(y) * tiles_.x + x] = static_cast<uint32_t>(cover.first_index);
      }
    }
  }
}

void RestDamage::Gather(const DrawList& list, std::span<const Drawers::Run> runs) {
  now_.clear();
  order_now_.clear();
  const auto batches = list.Batches();
  // Moves only forward through all runs, so the runs must come in ascending order of
  // `first_index`.
  size_t batch = 0;
  for (size_t run = 0; run < runs.size(); ++run) {
    const uint32_t drawer = runs[run].drawer.serial;
    const size_t end = run + 1 < runs.size() ? runs[run + 1].first_index : list.Indices().size();
    // An empty run must not enter `now_`, or a drawer that stops drawing would count as present
    // instead of gone.
    if (runs[run].first_index == end) continue;
    const auto [found, is_new] = now_.try_emplace(drawer);
    if (is_new) order_now_.push_back(drawer);
    for (size_t first = runs[run].first_index; first < end; first += 3) {
      while (batch + 1 < batches.size() && batches[batch + 1].first_index <= first) ++batch;
      AddTriangle(list, first, batches[batch].texture, found->second);
    }
  }
  for (uint32_t tile = 0; tile < floors_.size(); ++tile) {
    if (drawn_again_[tile] && floors_[tile] == 0) own_floor_pixels_ += TilePixels(tile);
  }
  for (auto& [drawer, drawn] : now_) {
    // Triangles that share a tile each list it. DamagedTiles needs sorted lists for its set_union,
    // and a tile left in twice would be charged twice.
    std::ranges::sort(drawn.tiles);
    drawn.tiles.erase(std::ranges::unique(drawn.tiles).begin(), drawn.tiles.end());
  }
}

void RestDamage::AddTriangle(const DrawList& list, size_t first, const Texture* texture, Drawn& drawn) {
  drawn.texture = Mix(Mix(drawn.texture, texture), texture ? texture->Revision() : 0);
  const std::array<Vec2, 3> corners = TriangleAt(list.Indices(), list.Vertices(), first);
  for (size_t corner = first; corner < first + 3; ++corner) {
    const DrawList::Vertex& vertex = list.Vertices()[list.Indices()[corner]];
    drawn.place = Mix(drawn.place, vertex.position);
    drawn.texture = Mix(drawn.texture, vertex.uv);
    drawn.colour = Mix(drawn.colour, vertex.color);
    drawn.corners.push_back(vertex.position);
  }
  // Goes by the bounding box, so a diagonal triangle may list tiles that it does not touch;
  // AreaWithin gives 0 there, so they add no pixels.
  const auto [from, to] = TilesUnder(glm::min(glm::min(corners[0], corners[1]), corners[2]),
                                     glm::max(glm::max(corners[0], corners[1]), corners[2]));
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const auto tile = static_cast<uint32_t>(y * tiles_.x + x);
      // The hashes above take in hidden triangles too, so a drawer under a cover can count as
      // changed, yet it damages no tile there.
      if (floors_[tile] > first) continue;
      drawn.tiles.push_back(tile);
      if (drawn_again_[tile]) own_floor_pixels_ += AreaWithin(corners, TileRect(tile));
    }
  }
}

std::pair<Vec2i, Vec2i> RestDamage::TilesUnder(Vec2 low, Vec2 high) const {
  // Rounds the start down and the end up: 1.5 to 3 tiles gives tiles 1 and 2. Wholly beyond the
  // grid, the end is not above the start and the callers' loops do not run.
  return {glm::max(Vec2i(glm::floor(low / float(kTile))), Vec2i(0)),
          glm::min(Vec2i(glm::ceil(high / float(kTile))), tiles_)};
}

void RestDamage::FindOrder(std::unordered_map<uint32_t, Drawn>& frame, const std::vector<uint32_t>& order,
                           const std::unordered_map<uint32_t, Drawn>& other) {
  // Passes over drawers found in one frame only, so that an arrival does not make its neighbours
  // look reordered: with 5, 7, 9 before and 5, 8, 7, 9 now, 7 still follows 5. The first in line
  // gets 0.
  uint32_t before = 0;
  for (const uint32_t drawer : order) {
    if (!other.contains(drawer)) continue;
    frame[drawer].before = before;
    before = drawer;
  }
}

void RestDamage::MeasureRepair(const Repair& repair) {
  heat_.assign(total_heat_.size(), 0);
  drawn_again_.assign(total_heat_.size(), 0);
  // Adds the pixels of one shape, cut to `bounds`, to each tile under it. With `fill` the triangle
  // is ignored and all of `bounds` is painted; overlapping shapes add up.
  const auto add = [&](const std::array<Vec2, 3>& triangle, Rect bounds, bool fill) {
    Vec2 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
    Vec2 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
    if (fill) low = bounds.Min(), high = bounds.Max();
    const auto [from, to] = TilesUnder(glm::max(low, bounds.Min()), glm::min(high, bounds.Max()));
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const size_t tile = static_cast<size_t>(y) * tiles_.x + x;
        const Rect part = Intersection(bounds, Rect(float(x * kTile), float(y * kTile), kTile, kTile));
        drawn_again_[tile] = 1;
        heat_[tile] += fill ? part.width * part.height : AreaWithin(triangle, part);
      }
    }
  };
  const Rect screen = Rect::FromCorners({}, Vec2(screen_));
  if (repair.IsEverything()) return add({}, screen, true);
  for (const Repair::Region& region : repair.Regions()) {
    const Rect bounds = Intersection(region.pixels, screen);
    if (region.clears) add({}, bounds, true);
    for (const Repair::Piece& piece :
         repair.Pieces().subspan(region.first_piece, region.end_piece - region.first_piece)) {
      for (size_t first = piece.first_index; first < piece.first_index + piece.count; first += 3) {
        add(TriangleAt(repair.Indices(), repair.Vertices(), first), bounds, false);
      }
    }
  }
}

// Bit n stands for letter n of `kWhy`, and at least one pointer must be set. A drawer that shifts
// by 0.001 pixels, less than 1/512, and changes colour gives 16 + 64 = 80, without the bit for
// moved.
int RestDamage::Changes(const Drawn* last, const Drawn* now) {
  if (!last) return 1 << 0;
  if (!now) return 1 << 1;
  const bool moved = last->place != now->place;
  const bool unseen = moved && LargestShift(*last, *now) < kUnseenShift;
  return (moved && !unseen) << 2 | (last->texture != now->texture) << 3 | (last->colour != now->colour) << 4 |
         (last->before != now->before) << 5 | unseen << 6;
}

float RestDamage::LargestShift(const Drawn& last, const Drawn& now) {
  // Corners cannot be paired when their number differs. Infinity makes Changes take the move for a
  // visible one, and Charge leaves it out of `largest_shift`.
  if (last.corners.size() != now.corners.size()) return std::numeric_limits<float>::infinity();
  float largest = 0;
  for (size_t i = 0; i < now.corners.size(); ++i) {
    largest = std::max(largest, glm::length(now.corners[i] - last.corners[i]));
  }
  return largest;
}

std::vector<std::pair<uint32_t, int>> RestDamage::FindChanged() const {
  std::vector<std::pair<uint32_t, int>> changed;
  for (const auto* frame : {&now_, &last_}) {
    for (const auto& [drawer, drawn] : *frame) {
      if (frame == &last_ && now_.contains(drawer)) continue;
      const int bits = Changes(Find(last_, drawer), Find(now_, drawer));
      if (bits != 0) changed.emplace_back(drawer, bits);
    }
  }
  return changed;
}

std::vector<uint32_t> RestDamage::DamagedTiles(uint32_t drawer) const {
  static const Drawn kNothing;
  const Drawn* last = Find(last_, drawer);
  const Drawn* now = Find(now_, drawer);
  std::vector<uint32_t> tiles;
  std::ranges::set_union((last ? *last : kNothing).tiles, (now ? *now : kNothing).tiles,
                         std::back_inserter(tiles));
  std::erase_if(tiles, [&](uint32_t tile) { return !drawn_again_[tile]; });
  return tiles;
}

// Charges the tile's full heat to each drawer that damaged it, so sums over drawers can exceed
// what was drawn: 500 pixels in a tile damaged by two add 500 to `redrawn` of both and nothing to
// `alone`.
void RestDamage::AddTile(Sums& sums, uint32_t tile) const {
  sums.tiles += 1;
  sums.pixels += TilePixels(tile);
  sums.redrawn += heat_[tile];
  if (damagers_[tile] <= 1) sums.alone += heat_[tile];
  if (!seen_changed_[tile]) sums.unseen += heat_[tile];
}

void RestDamage::Charge(const Drawers& drawers) {
  const std::vector<std::pair<uint32_t, int>> changed = FindChanged();
  std::unordered_map<uint32_t, std::vector<uint32_t>> damaged;
  damagers_.assign(heat_.size(), 0);
  for (const auto& [drawer, bits] : changed) {
    damaged[drawer] = DamagedTiles(drawer);
    // Capped, as 256 would wrap to 0 and the tile would pass for undamaged. This loop must finish
    // before the charging, because AddTile asks how many drawers share the tile.
    for (const uint32_t tile : damaged[drawer]) damagers_[tile] = uint8_t(std::min(damagers_[tile] + 1, 255));
  }
  for (const auto& [drawer, bits] : changed) {
    Sums& sums = sums_[drawer];
    if (sums.path.empty()) sums.path = drawers.PathOf(ObjectId{0, drawer});
    sums.changes += 1;
    for (size_t why = 0; why < sums.why.size(); ++why) sums.why[why] += (bits >> why) & 1;
    for (const uint32_t tile : damaged[drawer]) AddTile(sums, tile);
    const Drawn *last = Find(last_, drawer), *now = Find(now_, drawer);
    const float shift = last && now ? LargestShift(*last, *now) : 0;
    if (std::isfinite(shift)) sums.largest_shift = std::max(sums.largest_shift, shift);
  }
  Sums& other = sums_[kOtherTiles];
  other.path = kUnexplained;
  for (uint32_t tile = 0; tile < heat_.size(); ++tile) {
    if (!seen_changed_[tile]) unseen_pixels_ += heat_[tile];
    // Drawn again though no changed drawer shows in it; kept apart so that the rows still account
    // for its cost.
    if (drawn_again_[tile] && damagers_[tile] == 0) AddTile(other, tile);
  }
}

Rect RestDamage::TileRect(uint32_t tile) const {
  const Vec2 corner = Vec2(float(int(tile) % tiles_.x), float(int(tile) / tiles_.x)) * float(kTile);
  return Intersection(Rect::FromCorners(corner, corner + float(kTile)), Rect::FromCorners({}, Vec2(screen_)));
}

double RestDamage::TilePixels(uint32_t tile) const {
  const int x = int(tile) % tiles_.x, y = int(tile) / tiles_.x;
  return double(std::min(kTile, screen_.x - x * kTile)) * std::min(kTile, screen_.y - y * kTile);
}

double RestDamage::Layers() const {
  double pixels = 0;
  for (const float heat : total_heat_) pixels += heat;
  return frames_ ? pixels / frames_ / (double(screen_.x) * screen_.y) : 0;
}

std::vector<RestDamage::Row> RestDamage::Rows() const {
  const double screen = double(screen_.x) * screen_.y, frames = std::max(frames_, 1);
  std::map<std::string, Row> by_path;
  for (const auto& [drawer, sums] : sums_) {
    Row& row = by_path[sums.path];
    row.path = sums.path;
    row.objects += 1;
    // The highest share of any one object, while the costs below are added up: two objects that
    // change in 3 and 5 of 10 frames give 0.5.
    row.changes = std::max(row.changes, sums.changes / frames);
    row.tiles += sums.tiles / frames;
    row.pixels += sums.pixels / frames / screen;
    row.redrawn += sums.redrawn / frames / screen;
    row.alone += sums.alone / frames / screen;
    row.unseen += sums.unseen / frames / screen;
    row.largest_shift = std::max(row.largest_shift, sums.largest_shift);
    for (size_t why = 0; why < sums.why.size(); ++why) row.why[why] += sums.why[why] / frames;
  }
  std::vector<Row> rows;
  for (auto& [path, row] : by_path) {
    if (row.redrawn > 0 || row.changes > 0) rows.push_back(std::move(row));
  }
  std::ranges::sort(rows, std::greater(), &Row::redrawn);
  return rows;
}

std::vector<std::pair<ObjectId, float>> RestDamage::LayersAt(const DrawList& list,
                                                             std::span<const Drawers::Run> runs,
                                                             Vec2 pixel) const {
  const Vec2i at = glm::clamp(Vec2i(pixel) / kTile, Vec2i(0), tiles_ - 1);
  const Rect tile = Intersection(Rect(float(at.x * kTile), float(at.y * kTile), kTile, kTile),
                                 Rect::FromCorners({}, Vec2(screen_)));
  // Left by the last Take, so `list` and `runs` must be of that same frame, or the index means
  // nothing in them.
  const uint32_t floor = floors_[size_t(at.y) * tiles_.x + at.x];
  std::vector<std::pair<ObjectId, float>> layers;
  for (size_t run = 0; run < runs.size(); ++run) {
    const size_t end = run + 1 < runs.size() ? runs[run + 1].first_index : list.Indices().size();
    float area = 0;
    for (size_t first = std::max<size_t>(runs[run].first_index, floor); first < end; first += 3) {
      area += AreaWithin(TriangleAt(list.Indices(), list.Vertices(), first), tile);
    }
    // A share of 1 is one full coat. Overlapping triangles add up, so it can exceed 1, and a
    // drawer with several runs comes several times.
    if (area > 0) layers.emplace_back(runs[run].drawer, area / (tile.width * tile.height));
  }
  return layers;
}

Bitmap RestDamage::HeatMap(const Bitmap& screen) const {
  Bitmap map(screen_);
  const float frames = float(std::max(frames_, 1));
  for (int y = 0; y < screen_.y; ++y) {
    for (int x = 0; x < screen_.x; ++x) {
      const int from_top = screen_.y - 1 - y;
      const auto tile = static_cast<uint32_t>((y / kTile) * tiles_.x + x / kTile);
      const float layers = total_heat_[tile] / frames / float(TilePixels(tile));
      const Pixel under = screen.Empty() ? Pixel{} : screen.At(x, from_top);
      const float grey = (float(under.r) + float(under.g) + float(under.b)) / 3 / 255 * 0.35f;
      const float warm = std::min(layers / 4, 1.f);
      // Red is full from one layer and green from four: 2 layers give 1, 0.5 and about 0.17. Tiles
      // without heat show `screen` in dim grey.
      const Color colour = layers > 0 ? Color{0.35f + 0.65f * std::min(layers, 1.f), warm, warm / 3, 1}
                                      : Color{grey, grey, grey, 1};
      map.At(x, from_top) = Pixel::From(colour);
    }
  }
  return map;
}

}  // namespace playtest
