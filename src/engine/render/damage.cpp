#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
static_assert(sizeof(Vertex) == 3 * sizeof(uint64_t), "a corner is summed up as three words");

constexpr uint64_t kStart = 0x6a09e667f3bcc909;

/// A sum in which the order of what is added counts.
uint64_t Mix(uint64_t sum, uint64_t word) {
  sum = (sum ^ word) * 0x9e3779b97f4a7c15;
  return sum ^ (sum >> 29);
}

uint64_t MixCorner(uint64_t sum, const Vertex& corner) {
  uint64_t words[3];
  std::memcpy(words, &corner, sizeof(words));
  for (const uint64_t word : words) sum = Mix(sum, word);
  return sum;
}

uint64_t MixFloats(uint64_t sum, const float* floats, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint32_t bits;
    std::memcpy(&bits, &floats[i], sizeof(bits));
    sum = Mix(sum, bits);
  }
  return sum;
}

uint64_t MixColor(uint64_t sum, Color color) {
  return MixFloats(sum, &color.r, 4);
}

/// A texture is known by where it lives and by how often it has been written to.
uint64_t TextureSum(const Texture* texture) {
  return Mix(Mix(kStart, reinterpret_cast<uintptr_t>(texture)), texture ? texture->Revision() : 0);
}

/// Calls `visit(texture, first_index)` for each triangle of the list, in the order drawn.
template <class Visit>
void ForEachTriangle(const DrawList& list, const Visit& visit) {
  const auto batches = list.Batches();
  const size_t indices = list.Indices().size();
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    const size_t end = batch + 1 < batches.size() ? batches[batch + 1].first_index : indices;
    for (size_t first = batches[batch].first_index; first + 2 < end; first += 3) {
      visit(batches[batch].texture, first);
    }
  }
}

uint64_t TriangleSum(const DrawList& list, uint64_t texture_sum, size_t first) {
  const auto vertices = list.Vertices();
  const auto indices = list.Indices();
  uint64_t sum = texture_sum;
  for (size_t i = first; i < first + 3; ++i) sum = MixCorner(sum, vertices[indices[i]]);
  return sum;
}

std::array<Vec2, 3> TriangleAt(const DrawList& list, size_t first) {
  const auto vertices = list.Vertices();
  const auto indices = list.Indices();
  return {vertices[indices[first]].position, vertices[indices[first + 1]].position,
          vertices[indices[first + 2]].position};
}

/// Adds the triangle whose corners' indices begin at `first` to a region's own pieces and indices.
void AddTriangle(std::vector<Repair::Piece>& pieces, std::vector<uint32_t>& own,
                 std::span<const uint32_t> indices, const Texture* texture, size_t first) {
  if (pieces.empty() || pieces.back().texture != texture) pieces.push_back({texture, own.size(), 0});
  own.insert(own.end(), indices.begin() + static_cast<ptrdiff_t>(first),
             indices.begin() + static_cast<ptrdiff_t>(first + 3));
  pieces.back().count += 3;
}

/// The area of the part of a triangle that lies within `clip`.
double AreaWithin(const std::array<Vec2, 3>& triangle, Rect clip) {
  std::array<Vec2, 9> polygon, cut;
  size_t count = 3;
  std::ranges::copy(triangle, polygon.begin());
  const auto keep = [&](int axis, float edge, float side) {
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 from = polygon[i], to = polygon[(i + 1) % count];
      const float a = (from[axis] - edge) * side, b = (to[axis] - edge) * side;
      if (a >= 0) cut[kept++] = from;
      if (a * b < 0) cut[kept++] = from + (to - from) * (a / (a - b));
    }
    count = kept;
    polygon = cut;
  };
  for (const int axis : {0, 1}) {
    keep(axis, clip.Min()[axis], 1);
    keep(axis, clip.Max()[axis], -1);
  }
  double twice = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % count];
    twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

const Repair& Repair::Everything() {
  static const Repair everything = [] {
    Repair repair;
    repair.Clear(true);
    return repair;
  }();
  return everything;
}

void Repair::Clear(bool everything) {
  everything_ = everything;
  regions_.clear();
  fills_.clear();
  pieces_.clear();
  copies_ = {nullptr, 0, 0};
  indices_.clear();
  vertices_.clear();
}

void Damage::Compare(const DrawList& list, Vec2i size, Color background, std::span<const Mat4> views) {
  list_ = &list;
  if (size != size_) {
    size_ = size;
    tiles_ = (glm::max(size, 1) + kTileSide - 1) / kTileSide;
    for (auto& changes : changes_) changes.assign(static_cast<size_t>(tiles_.x * tiles_.y), PixelBox{});
    last_sums_.assign(changes_[0].size(), 0);
    known_ = 0;
    ages_.Forget();
  }
  uint64_t seed = MixColor(kStart, background);
  for (const Mat4& view : views) seed = MixFloats(seed, &view[0][0], 16);
  spans_.clear();
  boxes_.clear();
  triangle_sums_.clear();
  still_.clear();
  // A new view or background changes every tile, so the triangles are not summed up until it holds still,
  // and the first picture after it is drawn whole too.
  if (std::exchange(seed_, seed) != seed) {
    known_ = 0;
    ages_.Forget();
    return;
  }
  ages_.Begin(list.Indices().size() / 3);
  sums_.assign(last_sums_.size(), seed);
  FindFloors(list);
  triangles_.Begin();
  const Vec2 limit = size;
  const Texture* texture = nullptr;
  uint64_t texture_sum = TextureSum(nullptr);
  ForEachTriangle(list, [&](const Texture* drawn_from, size_t first) {
    const auto triangle = static_cast<uint32_t>(first / 3);
    if (drawn_from != texture) texture_sum = TextureSum(texture = drawn_from);
    const uint64_t sum = TriangleSum(list, texture_sum, first);
    const auto [a, b, c] = TriangleAt(list, first);
    const Vec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
    TileRect span{0, 0, 0, 0};
    PixelBox box;
    // A triangle covers the pixels whose centres lie within it, so none beyond its bounds.
    if (min.x <= max.x && min.y <= max.y) {
      const Vec2i first = glm::floor(glm::clamp(min, Vec2(0), limit));
      const Vec2i end = glm::ceil(glm::clamp(max, Vec2(0), limit));
      box = {static_cast<int16_t>(first.x), static_cast<int16_t>(first.y), static_cast<int16_t>(end.x),
             static_cast<int16_t>(end.y)};
    }
    if (!box.IsEmpty()) {
      span = {box.x0 / kTileSide, box.y0 / kTileSide, (box.x1 - 1) / kTileSide + 1,
              (box.y1 - 1) / kTileSide + 1};
    }
    spans_.push_back(span);
    boxes_.push_back(box);
    triangle_sums_.push_back(sum);
    still_.push_back(ages_.Add(sum) >= kPicturesStill);
    triangles_.Add(sum, box);
    for (int y = span.y0; y < span.y1; ++y) {
      const auto row = static_cast<size_t>(y * tiles_.x);
      for (int x = span.x0; x < span.x1; ++x) {
        if (triangle >= floors_[row + x]) sums_[row + x] = Mix(sums_[row + x], sum);
      }
    }
  });
  MarkChanges(triangles_.Finish());
}

// A tile at the screen's edge is only as large as what of it is on the screen.
void Damage::FindFloors(const DrawList& list) {
  floors_.assign(last_sums_.size(), 0);
  for (const DrawList::Cover& cover : list.Covers()) {
    const Vec2 min = cover.pixels.Min(), max = cover.pixels.Max();
    const Vec2i low = glm::max(Vec2i(glm::ceil(min / float(kTileSide))), 0);
    const Vec2i high{max.x >= size_.x ? tiles_.x : static_cast<int>(max.x) / kTileSide,
                     max.y >= size_.y ? tiles_.y : static_cast<int>(max.y) / kTileSide};
    const auto floor = static_cast<uint32_t>(cover.first_index / 3);
    for (int y = low.y; y < high.y; ++y) {
      std::fill_n(&floors_[static_cast<size_t>(y * tiles_.x + low.x)], std::max(high.x - low.x, 0), floor);
    }
  }
}

// A tile whose sum changed although no triangle that differs touches it, which should not be, changes whole.
void Damage::MarkChanges(std::span<const PixelBox> changed) {
  newest_ = (newest_ + 1) % kPicturesKept;
  std::vector<PixelBox>& changes = changes_[static_cast<size_t>(newest_)];
  tile_boxes_.assign(changes.size(), PixelBox{});
  for (const PixelBox& box : changed) {
    if (box.IsEmpty() || known_ == 0) continue;
    for (int y = box.y0 / kTileSide; y <= (box.y1 - 1) / kTileSide; ++y) {
      for (int x = box.x0 / kTileSide; x <= (box.x1 - 1) / kTileSide; ++x) {
        PixelBox& within = tile_boxes_[static_cast<size_t>(y * tiles_.x + x)];
        within = within.Around(box.Within(TileBox(x, y)));
      }
    }
  }
  for (int y = 0; y < tiles_.y; ++y) {
    for (int x = 0; x < tiles_.x; ++x) {
      const auto i = static_cast<size_t>(y * tiles_.x + x);
      if (known_ > 0 && sums_[i] == last_sums_[i]) {
        changes[i] = {};
      } else {
        changes[i] = known_ == 0 || tile_boxes_[i].IsEmpty() ? TileBox(x, y) : tile_boxes_[i];
      }
    }
  }
  known_ = std::min(known_ + 1, kPicturesKept);
  std::swap(sums_, last_sums_);
}

PixelBox Damage::TileBox(int x, int y) const {
  return {static_cast<int16_t>(x * kTileSide), static_cast<int16_t>(y * kTileSide),
          static_cast<int16_t>(std::min((x + 1) * kTileSide, size_.x)),
          static_cast<int16_t>(std::min((y + 1) * kTileSide, size_.y))};
}

const Repair& Damage::Since(int age) {
  keyed_ = false;
  if (age <= 0 || age > known_ || !GatherWanted(age)) {
    repair_.Clear(true);
    return repair_;
  }
  repair_.Clear(false);
  if (std::ranges::find(wanted_, 1) == wanted_.end()) return repair_;
  keyed_ = keys_backdrop;
  // Regions of one floor each draw nothing that a cover hides there, and they are merged down to as many as
  // the draw calls allow. Where that still takes too many calls, as where many textures are drawn from, the
  // floors are let go, and fewer, larger regions draw more pixels but take fewer calls.
  FindRegions(kMostRegions, true);
  MergeRegions(kMostPieces);
  floored_.swap(regions_);
  GatherWanted(age);
  FindRegions(kMostRegions, false);
  if (regions_.size() > kMostPieces || TilesDrawn(floored_) < TilesDrawn(regions_)) regions_.swap(floored_);
  CutList();
  for (size_t most = kMostRegions; repair_.pieces_.size() > kMostPieces && regions_.size() > 1;
       most = regions_.size() / 2) {
    repair_.Clear(false);
    GatherWanted(age);
    FindRegions(most, false);
    CutList();
  }
  return repair_;
}

bool Damage::GatherWanted(int age) {
  wanted_.assign(last_sums_.size(), 0);
  wanted_boxes_.assign(wanted_.size(), PixelBox{});
  for (int back = 0; back < age; ++back) {
    const auto& changes = changes_[static_cast<size_t>((newest_ - back + kPicturesKept) % kPicturesKept)];
    for (size_t i = 0; i < wanted_.size(); ++i) wanted_boxes_[i] = wanted_boxes_[i].Around(changes[i]);
  }
  for (size_t i = 0; i < wanted_.size(); ++i) wanted_[i] = !wanted_boxes_[i].IsEmpty();
  const auto count = static_cast<float>(std::ranges::count(wanted_, 1));
  return count <= kMostOfScreen * static_cast<float>(wanted_.size());
}

// Runs of wanted tiles along each row, stacked where rows repeat them, with the lowest floor of their tiles,
// or only of tiles of one floor; while that makes too many regions, it is done again on tiles twice as large.
void Damage::FindRegions(size_t most, bool by_floor) {
  Vec2i grid = tiles_;
  int scale = 1;
  wanted_floors_ = floors_;
  for (;;) {
    regions_.clear();
    open_.clear();
    for (int y = 0; y < grid.y; ++y) {
      still_open_.clear();
      const uint8_t* row = &wanted_[static_cast<size_t>(y * grid.x)];
      const uint32_t* floors = &wanted_floors_[static_cast<size_t>(y * grid.x)];
      for (int x = 0; x < grid.x;) {
        if (!row[x]) {
          ++x;
          continue;
        }
        const int x0 = x;
        uint32_t floor = floors[x];
        for (; x < grid.x && row[x] && (!by_floor || floors[x] == floor); ++x)
          floor = std::min(floor, floors[x]);
        const auto above = std::ranges::find_if(open_, [&](size_t r) {
          return regions_[r].x0 == x0 && regions_[r].x1 == x && (!by_floor || regions_[r].floor == floor);
        });
        if (above != open_.end()) {
          regions_[*above].y1 = y + 1;
          regions_[*above].floor = std::min(regions_[*above].floor, floor);
          still_open_.push_back(*above);
        } else {
          still_open_.push_back(regions_.size());
          regions_.push_back({x0, y, x, y + 1, floor});
        }
      }
      std::swap(open_, still_open_);
    }
    if (regions_.size() <= most) break;
    const Vec2i coarser = (grid + 1) / 2;
    coarse_.assign(static_cast<size_t>(coarser.x * coarser.y), 0);
    coarse_floors_.assign(coarse_.size(), std::numeric_limits<uint32_t>::max());
    for (int y = 0; y < grid.y; ++y) {
      for (int x = 0; x < grid.x; ++x) {
        const auto fine = static_cast<size_t>(y * grid.x + x);
        const auto coarse = static_cast<size_t>(y / 2 * coarser.x + x / 2);
        coarse_[coarse] |= wanted_[fine];
        coarse_floors_[coarse] = std::min(coarse_floors_[coarse], wanted_floors_[fine]);
      }
    }
    std::swap(wanted_, coarse_);
    std::swap(wanted_floors_, coarse_floors_);
    grid = coarser;
    scale *= 2;
  }
  for (TileRect& region : regions_) {
    region = {region.x0 * scale, region.y0 * scale, std::min(region.x1 * scale, tiles_.x),
              std::min(region.y1 * scale, tiles_.y), region.floor};
  }
}

// A merge draws the tiles that it adds with all their layers, and where a region merges with one of a lower
// floor, what its own floor hid, at about a layer more. Other regions that the merge comes to overlap are
// taken in whole, though not counted in choosing it.
int Damage::MergeCost(const TileRect& a, const TileRect& b) {
  constexpr int kLayersOfANewTile = 3;
  const TileRect merged = a.Around(b);
  const int hidden = a.floor == b.floor ? 0 : (a.floor > b.floor ? a : b).Area();
  return kLayersOfANewTile * (merged.Area() - a.Area() - b.Area()) + hidden;
}

void Damage::MergeRegions(size_t most) {
  while (regions_.size() > most) {
    std::pair<size_t, size_t> best;
    int best_cost = std::numeric_limits<int>::max();
    for (size_t a = 0; a < regions_.size(); ++a) {
      for (size_t b = a + 1; b < regions_.size(); ++b) {
        const int cost = MergeCost(regions_[a], regions_[b]);
        if (cost < best_cost) std::tie(best_cost, best) = std::pair(cost, std::pair(a, b));
      }
    }
    TileRect merged = regions_[best.first].Around(regions_[best.second]);
    for (int before = 0; before != merged.Area();) {
      before = merged.Area();
      for (const TileRect& other : regions_) {
        if (merged.Overlaps(other)) merged = merged.Around(other);
      }
    }
    std::erase_if(regions_, [&](const TileRect& region) { return merged.Overlaps(region); });
    regions_.push_back(merged);
  }
}

// A triangle is taken to cover the tiles around it.
size_t Damage::TilesDrawn(std::span<const TileRect> regions) const {
  size_t tiles = 0;
  TileRect around = regions.empty() ? TileRect{0, 0, 0, 0} : regions.front();
  for (const TileRect& region : regions) {
    if (region.floor == 0) tiles += static_cast<size_t>(region.Area());
    around = around.Around(region);
  }
  for (uint32_t triangle = 0; triangle < spans_.size(); ++triangle) {
    const TileRect& span = spans_[triangle];
    if (!span.Overlaps(around)) continue;
    for (const TileRect& region : regions) {
      const int width = std::min(span.x1, region.x1) - std::max(span.x0, region.x0);
      const int height = std::min(span.y1, region.y1) - std::max(span.y0, region.y0);
      if (width > 0 && height > 0 && triangle >= region.floor) tiles += static_cast<size_t>(width * height);
    }
  }
  return tiles;
}

// Each region draws the triangles that touch the pixels of its tiles that changed, and only those.
void Damage::CutList() {
  const size_t count = regions_.size();
  region_of_.assign(last_sums_.size(), -1);
  region_boxes_.assign(count, PixelBox{});
  for (size_t r = 0; r < count; ++r) {
    const TileRect& region = regions_[r];
    for (int y = region.y0; y < region.y1; ++y) {
      const auto row = static_cast<size_t>(y * tiles_.x);
      std::fill_n(&region_of_[row + region.x0], region.x1 - region.x0, static_cast<int16_t>(r));
      for (int x = region.x0; x < region.x1; ++x)
        region_boxes_[r] = region_boxes_[r].Around(wanted_boxes_[row + x]);
    }
  }
  if (region_indices_.size() < count) region_indices_.resize(count);
  if (region_pieces_.size() < count) region_pieces_.resize(count);
  for (size_t r = 0; r < count; ++r) {
    region_indices_[r].clear();
    region_pieces_[r].clear();
  }
  region_last_.assign(count, std::numeric_limits<size_t>::max());
  region_split_.assign(count, std::numeric_limits<uint32_t>::max());
  region_still_.assign(count, 0);
  region_still_tiles_.assign(count, 0);
  if (keyed_) StartKeys();
  const auto indices = list_->Indices();
  uint32_t triangle = 0;
  ForEachTriangle(*list_, [&](const Texture* texture, size_t first) {
    const TileRect& span = spans_[triangle];
    for (int y = span.y0; y < span.y1; ++y) {
      for (int x = span.x0; x < span.x1; ++x) {
        const auto tile = static_cast<size_t>(y * tiles_.x + x);
        const int16_t r = region_of_[tile];
        if (r < 0) continue;
        const auto region = static_cast<size_t>(r);
        if (triangle < regions_[region].floor) continue;
        if (region_last_[region] != triangle) {
          region_last_[region] = triangle;
          if (boxes_[triangle].Overlaps(region_boxes_[region])) AddPiece(region, triangle, texture, first);
        }
        if (keyed_ && region_split_[region] > triangle) {
          tile_keys_[tile] = Mix(tile_keys_[tile], triangle_sums_[triangle]);
          ++region_still_tiles_[region];
        }
      }
    }
    ++triangle;
  });
  for (size_t r = 0; r < count; ++r) {
    if (region_split_[r] == std::numeric_limits<uint32_t>::max())
      region_still_[r] = region_indices_[r].size();
  }
  for (size_t r = 0; r < count; ++r) {
    const PixelBox& box = region_boxes_[r];
    const Vec2i min(box.x0, box.y0), max(box.x1, box.y1);
    const size_t first_piece = repair_.pieces_.size();
    AddPieces(region_pieces_[r], region_indices_[r]);
    repair_.regions_.push_back(
        {Rect::FromCorners(min, max), first_piece, repair_.pieces_.size(), regions_[r].floor == 0});
  }
}

// Where the triangles that a region draws from the first that does not hold still on begin is noted as the
// pieces are cut.
void Damage::AddPiece(size_t region, uint32_t triangle, const Texture* texture, size_t first) {
  auto& own = region_indices_[region];
  if (region_split_[region] > triangle && !still_[triangle]) {
    region_split_[region] = triangle;
    region_still_[region] = own.size();
  }
  AddTriangle(region_pieces_[region], own, list_->Indices(), texture, first);
}

void Damage::AddPieces(std::span<const Repair::Piece> pieces, std::span<const uint32_t> indices) {
  const size_t offset = repair_.indices_.size();
  for (const Repair::Piece& piece : pieces) {
    repair_.pieces_.push_back({piece.texture, offset + piece.first_index, piece.count});
  }
  for (const uint32_t index : indices) {
    repair_.indices_.push_back(static_cast<uint32_t>(repair_.vertices_.size()));
    repair_.vertices_.push_back(list_->Vertices()[index]);
  }
}

// A key begins with whether its region is cleared, and the background and views are in the seed.
void Damage::StartKeys() {
  tile_keys_.assign(last_sums_.size(), 0);
  for (size_t r = 0; r < regions_.size(); ++r) {
    const TileRect& region = regions_[r];
    const uint64_t start = Mix(seed_, region.floor == 0 ? 1 : 2);
    for (int y = region.y0; y < region.y1; ++y) {
      std::fill_n(&tile_keys_[static_cast<size_t>(y * tiles_.x + region.x0)], region.x1 - region.x0, start);
    }
  }
}

// A region gains nothing from the backdrop unless some triangle lies under its first that moves. The keys
// are kept odd, as a tile that holds nothing holds 0.
void Damage::CopyFromBackdrop(Backdrop& backdrop) {
  if (!keyed_ || repair_.IsEverything() || repair_.IsNothing()) return;
  keyed_ = false;
  size_t still_tiles = 0;
  for (size_t r = 0; r < regions_.size(); ++r) {
    if (region_still_[r] > 0) still_tiles += region_still_tiles_[r];
  }
  if (!backdrop.Begin(size_, tiles_, static_cast<float>(still_tiles) / static_cast<float>(tile_keys_.size())))
    return;
  filled_.clear();
  for (size_t r = 0; r < regions_.size(); ++r) {
    if (region_still_[r] == 0) continue;
    const TileRect& tiles = regions_[r];
    for (int y = tiles.y0; y < tiles.y1; ++y) {
      for (int x = tiles.x0; x < tiles.x1; ++x) tile_keys_[static_cast<size_t>(y * tiles_.x + x)] |= 1;
    }
    const Backdrop::Use use = backdrop.Choose({tiles.x0, tiles.y0, tiles.x1, tiles.y1}, tile_keys_);
    if (use == Backdrop::Use::kDrawn) continue;
    if (use == Backdrop::Use::kFilledAndCopied) filled_.push_back(r);
    Repair::Region& region = repair_.regions_[r];
    region.from_backdrop = true;
    const std::span<const Repair::Piece> pieces = repair_.pieces_;
    region.rest_piece = region.first_piece;
    const size_t rest = pieces[region.first_piece].first_index + region_still_[r];
    while (region.rest_piece < region.end_piece &&
           pieces[region.rest_piece].first_index + pieces[region.rest_piece].count <= rest) {
      ++region.rest_piece;
    }
    region.rest_index = rest;
    AddCopy(region.pixels);
  }
  CutFills(filled_);
}

void Damage::AddCopy(const Rect& pixels) {
  Repair::Piece& copies = repair_.copies_;
  if (copies.count == 0) copies.first_index = repair_.indices_.size();
  const auto first = static_cast<uint32_t>(repair_.vertices_.size());
  const Vec2 size = size_;
  for (const Vec2& corner :
       {pixels.Min(), Vec2(pixels.Max().x, pixels.y), pixels.Max(), Vec2(pixels.x, pixels.Max().y)}) {
    repair_.vertices_.push_back({corner, Vec3(corner / size, 0), Pixel{255, 255, 255, 255}});
  }
  for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) repair_.indices_.push_back(first + corner);
  copies.count += 6;
}

// A fill covers its region's whole tiles, so that each holds what its key says, and draws every triangle
// that touches them from the region's floor up to its first that moves.
void Damage::CutFills(std::span<const size_t> filled) {
  for (const size_t r : filled) {
    const TileRect& tiles = regions_[r];
    region_pieces_[r].clear();
    region_indices_[r].clear();
    uint32_t triangle = 0;
    ForEachTriangle(*list_, [&](const Texture* texture, size_t first) {
      if (triangle >= tiles.floor && triangle < region_split_[r] && spans_[triangle].Overlaps(tiles))
        AddTriangle(region_pieces_[r], region_indices_[r], list_->Indices(), texture, first);
      ++triangle;
    });
    const PixelBox lower = TileBox(tiles.x0, tiles.y0), upper = TileBox(tiles.x1 - 1, tiles.y1 - 1);
    const size_t first_piece = repair_.pieces_.size();
    AddPieces(region_pieces_[r], region_indices_[r]);
    repair_.fills_.push_back({Rect::FromCorners(Vec2(lower.x0, lower.y0), Vec2(upper.x1, upper.y1)),
                              first_piece, repair_.pieces_.size(), tiles.floor == 0});
  }
}

uint64_t Damage::Fingerprint(const DrawList& list, Color background) {
  uint64_t sum = MixColor(kStart, background);
  ForEachTriangle(list, [&](const Texture* texture, size_t first) {
    sum = Mix(sum, TriangleSum(list, TextureSum(texture), first));
  });
  return sum;
}

double Damage::PixelsDrawn(const DrawList& list, const Repair& repair, Vec2i size) {
  const Rect screen = Rect::FromCorners({}, size);
  if (repair.IsEverything()) {
    double pixels = static_cast<double>(size.x) * size.y;
    ForEachTriangle(
        list, [&](const Texture*, size_t first) { pixels += AreaWithin(TriangleAt(list, first), screen); });
    return pixels;
  }
  double pixels = 0;
  for (const Repair::Region& fill : repair.Fills()) pixels += PixelsDrawn(repair, fill, fill.first_piece, 0);
  for (const Repair::Region& region : repair.Regions()) {
    pixels += region.from_backdrop ? PixelsDrawn(repair, region, region.rest_piece, region.rest_index)
                                   : PixelsDrawn(repair, region, region.first_piece, 0);
  }
  return pixels;
}

// A copy from the backdrop counts as much as a clear.
double Damage::PixelsDrawn(const Repair& repair, const Repair::Region& region, size_t first_piece,
                           size_t first_index) {
  const auto vertices = repair.Vertices();
  const auto indices = repair.Indices();
  double pixels = 0;
  if (region.clears || region.from_backdrop)
    pixels += static_cast<double>(region.pixels.width) * region.pixels.height;
  for (const Repair::Piece& piece : repair.Pieces().subspan(first_piece, region.end_piece - first_piece)) {
    for (size_t i = std::max(piece.first_index, first_index); i < piece.first_index + piece.count; i += 3) {
      pixels += AreaWithin({vertices[indices[i]].position, vertices[indices[i + 1]].position,
                            vertices[indices[i + 2]].position},
                           region.pixels);
    }
  }
  return pixels;
}

}  // namespace engine
