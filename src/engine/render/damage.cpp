#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/base/spare_room.h"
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
    for (Changes& changes : changes_) changes = {};
    last_sums_.assign(static_cast<size_t>(tiles_.x * tiles_.y), 0);
    tile_boxes_.assign(last_sums_.size(), PixelBox{});
    known_ = 0;
    triangles_.Forget();
  }
  uint64_t seed = MixColor(kStart, background);
  for (const Mat4& view : views) seed = MixFloats(seed, &view[0][0], 16);
  spans_.clear();
  boxes_.clear();
  textures_.clear();
  listed_.assign(last_sums_.size(), 0);
  triangle_sums_.clear();
  still_.clear();
  // A new view or background changes every tile, so the triangles are not summed up until it holds still,
  // and the first picture after it is drawn whole too.
  if (std::exchange(seed_, seed) != seed) {
    known_ = 0;
    small_pictures_ = 0;
    triangles_.Forget();
    return;
  }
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
    textures_.push_back(drawn_from);
    triangle_sums_.push_back(sum);
    still_.push_back(triangles_.Add(sum, box) >= kPicturesStill);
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
// Only the tiles that changed take in the boxes, and give them back empty once read.
void Damage::MarkChanges(std::span<const PixelBox> changed) {
  newest_ = (newest_ + 1) % kPicturesKept;
  Changes& changes = changes_[static_cast<size_t>(newest_)];
  changes.whole = known_ == 0;
  changes.tiles.clear();
  TileRect around{tiles_.x, tiles_.y, 0, 0};
  for (size_t i = 0; i < sums_.size() && !changes.whole; ++i) {
    if (sums_[i] == last_sums_[i]) continue;
    const auto x = static_cast<int>(i) % tiles_.x, y = static_cast<int>(i) / tiles_.x;
    changes.tiles.push_back({static_cast<uint32_t>(i), TileBox(x, y)});
    around = {std::min(around.x0, x), std::min(around.y0, y), std::max(around.x1, x + 1), y + 1};
  }
  for (const PixelBox& box : changes.tiles.empty() ? std::span<const PixelBox>() : changed) {
    if (box.IsEmpty()) continue;
    const int y1 = std::min((box.y1 - 1) / kTileSide + 1, around.y1);
    const int x1 = std::min((box.x1 - 1) / kTileSide + 1, around.x1);
    for (int y = std::max(box.y0 / kTileSide, around.y0); y < y1; ++y) {
      for (int x = std::max(box.x0 / kTileSide, around.x0); x < x1; ++x) {
        const auto i = static_cast<size_t>(y * tiles_.x + x);
        if (sums_[i] != last_sums_[i]) tile_boxes_[i] = tile_boxes_[i].Around(box.Within(TileBox(x, y)));
      }
    }
  }
  for (TileChange& change : changes.tiles) {
    if (!tile_boxes_[change.tile].IsEmpty()) change.pixels = std::exchange(tile_boxes_[change.tile], {});
  }
  known_ = std::min(known_ + 1, kPicturesKept);
  std::swap(sums_, last_sums_);
  CountSmallPicture(changes);
}

void Damage::CountSmallPicture(const Changes& changes) {
  const bool small = !changes.whole && changes.tiles.size() * 3 < last_sums_.size();
  small_pictures_ = small ? small_pictures_ + 1 : 0;
  if (GivesBackSpareRoom()) GiveBackSpareRoom();
}

// Those sized by the tiles or by the list are as large as the picture needs, and keep their room.
void Damage::GiveBackSpareRoom() {
  engine::GiveBackSpareRoom(spans_, boxes_, textures_, triangle_sums_, still_, tile_triangles_, runs_,
                            wanted_boxes_, regions_, floored_, open_, still_open_, merged_, merging_,
                            merge_costs_, partners_, picked_, region_indices_, region_pieces_, region_split_,
                            region_still_, region_still_tiles_, filled_, repair_.regions_, repair_.fills_,
                            repair_.pieces_, repair_.indices_, repair_.vertices_);
  for (Changes& changes : changes_) engine::GiveBackSpareRoom(changes.tiles);
  for (auto& indices : region_indices_) engine::GiveBackSpareRoom(indices);
  for (auto& pieces : region_pieces_) engine::GiveBackSpareRoom(pieces);
  triangles_.GiveBackSpareRoom();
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
  if (wanted_count_ == 0) return repair_;
  keyed_ = keys_backdrop;
  // Regions of one floor each draw nothing that a cover hides there, and they are merged down to as many as
  // the draw calls allow, and further where a merge costs less than the call it saves. Where that still takes
  // too many calls, as where many textures are drawn from, the floors are let go, and fewer, larger regions
  // draw more pixels but take fewer calls.
  FindRegions(kMostRegions, true);
  MergeRegions(kMostPieces);
  floored_.swap(regions_);
  GatherWanted(age);
  FindRegions(kMostRegions, false);
  MergeRegions(regions_.size());
  bool by_floor = regions_.size() > kMostPieces;
  if (!by_floor) {
    ListTriangles(floored_, regions_);
    by_floor = TilesDrawn(floored_) + kCallInTiles * floored_.size() <
               TilesDrawn(regions_) + kCallInTiles * regions_.size();
  }
  if (by_floor) regions_.swap(floored_);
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

// A picture that changed whole changes more than half of the tiles.
bool Damage::GatherWanted(int age) {
  wanted_.assign(last_sums_.size(), 0);
  wanted_boxes_.assign(wanted_.size(), PixelBox{});
  wanted_count_ = 0;
  for (int back = 0; back < age; ++back) {
    const Changes& changes = changes_[static_cast<size_t>((newest_ - back + kPicturesKept) % kPicturesKept)];
    if (changes.whole) return false;
    for (const auto& [tile, pixels] : changes.tiles) {
      wanted_boxes_[tile] = wanted_boxes_[tile].Around(pixels);
      wanted_count_ += std::exchange(wanted_[tile], 1) == 0;
    }
  }
  return static_cast<float>(wanted_count_) <= kMostOfScreen * static_cast<float>(wanted_.size());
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

// Each merge takes the cheapest pair, the first of the list's order where several cost alike; the region
// that it makes comes last. Only the regions whose cheapest partner was merged away look again at all.
void Damage::MergeRegions(size_t most) {
  if (regions_.size() <= 1) return;
  merged_.assign(regions_.begin(), regions_.end());
  merging_.resize(regions_.size());
  std::iota(merging_.begin(), merging_.end(), 0u);
  merge_side_ = 2 * regions_.size();
  merge_costs_.resize(merge_side_ * merge_side_);
  for (size_t a = 0; a < merged_.size(); ++a) {
    for (size_t b = a + 1; b < merged_.size(); ++b) {
      merge_costs_[a * merge_side_ + b] = MergeCost(merged_[a], merged_[b]);
    }
  }
  partners_.resize(merge_side_);
  for (size_t at = 0; at < merging_.size(); ++at) partners_[merging_[at]] = CheapestAfter(at);
  for (;;) {
    size_t first = 0;
    for (size_t at = 1; at + 1 < merging_.size(); ++at) {
      if (partners_[merging_[at]].cost < partners_[merging_[first]].cost) first = at;
    }
    if (merging_.size() <= most && partners_[merging_[first]].cost >= static_cast<int>(kCallInTiles)) break;
    TileRect merged = merged_[merging_[first]].Around(merged_[partners_[merging_[first]].region]);
    for (int before = 0; before != merged.Area();) {
      before = merged.Area();
      for (const uint32_t other : merging_) {
        if (merged.Overlaps(merged_[other])) merged = merged.Around(merged_[other]);
      }
    }
    std::erase_if(merging_, [&](uint32_t region) { return merged.Overlaps(merged_[region]); });
    const auto made = static_cast<uint32_t>(merged_.size());
    merged_.push_back(merged);
    for (const uint32_t region : merging_) {
      merge_costs_[region * merge_side_ + made] = MergeCost(merged_[region], merged);
    }
    merging_.push_back(made);
    partners_[made] = CheapestAfter(merging_.size() - 1);
    for (size_t at = 0; at + 1 < merging_.size(); ++at) {
      Partner& partner = partners_[merging_[at]];
      const int cost = merge_costs_[merging_[at] * merge_side_ + made];
      if (!merged.Overlaps(merged_[partner.region])) {
        if (cost < partner.cost) partner = {cost, made};
      } else {
        partner = CheapestAfter(at);
      }
    }
  }
  regions_.clear();
  for (const uint32_t region : merging_) regions_.push_back(merged_[region]);
}

Damage::Partner Damage::CheapestAfter(size_t at) const {
  Partner best{std::numeric_limits<int>::max(), merging_[at]};
  for (size_t other = at + 1; other < merging_.size(); ++other) {
    const int cost = merge_costs_[merging_[at] * merge_side_ + merging_[other]];
    if (cost < best.cost) best = {cost, merging_[other]};
  }
  return best;
}

// A triangle is taken to cover the tiles around it.
size_t Damage::TilesDrawn(std::span<const TileRect> regions) {
  ListTriangles(regions);
  size_t tiles = 0;
  for (const TileRect& region : regions) {
    if (region.floor == 0) tiles += static_cast<size_t>(region.Area());
    for (int y = region.y0; y < region.y1; ++y) {
      for (int x = region.x0; x < region.x1; ++x) tiles += TrianglesIn(x, y, region.floor).size();
    }
  }
  return tiles;
}

// Only the tiles asked for so far are listed, as runs along each row, which most large triangles cross
// whole.
void Damage::ListTriangles(std::span<const TileRect> regions, std::span<const TileRect> more) {
  bool listing = false;
  for (const auto& asked : {regions, more}) {
    for (const TileRect& region : asked) {
      for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) listing |= !std::exchange(listed_[y * tiles_.x + x], 1);
      }
    }
  }
  if (!listing) return;
  runs_.clear();
  row_runs_.resize(static_cast<size_t>(tiles_.y) + 1);
  TileRect around{tiles_.x, tiles_.y, 0, 0};
  for (int y = 0; y < tiles_.y; ++y) {
    row_runs_[y] = runs_.size();
    const uint8_t* row = &listed_[static_cast<size_t>(y * tiles_.x)];
    for (int x = 0; x < tiles_.x; ++x) {
      if (row[x] && (x == 0 || !row[x - 1])) runs_.push_back({x, x + 1});
      if (row[x]) runs_.back().second = x + 1;
    }
    if (row_runs_[y] == runs_.size()) continue;
    around = {std::min(around.x0, runs_[row_runs_[y]].first), std::min(around.y0, y),
              std::max(around.x1, runs_.back().second), y + 1};
  }
  row_runs_[tiles_.y] = runs_.size();
  const auto each_tile = [&](const TileRect& span, const auto& visit) {
    if (!span.Overlaps(around)) return;
    for (int y = std::max(span.y0, around.y0); y < std::min(span.y1, around.y1); ++y) {
      const auto row = static_cast<size_t>(y * tiles_.x);
      const auto last = runs_.begin() + static_cast<ptrdiff_t>(row_runs_[y + 1]);
      // A row's runs lie in order, so those that end before the span are passed over at once.
      auto run =
          std::partition_point(runs_.begin() + static_cast<ptrdiff_t>(row_runs_[y]), last,
                               [&](const std::pair<int, int>& listed) { return listed.second <= span.x0; });
      for (; run != last && run->first < span.x1; ++run) {
        const int end = std::min(run->second, span.x1);
        for (int x = std::max(run->first, span.x0); x < end; ++x) visit(row + x);
      }
    }
  };
  tile_starts_.assign(last_sums_.size() + 1, 0);
  for (const TileRect& span : spans_) each_tile(span, [&](size_t tile) { ++tile_starts_[tile + 1]; });
  std::partial_sum(tile_starts_.begin(), tile_starts_.end(), tile_starts_.begin());
  tile_triangles_.resize(tile_starts_.back());
  // Each tile's start moves on as it is filled, and then stands where the next one's does.
  for (uint32_t triangle = 0; triangle < spans_.size(); ++triangle) {
    each_tile(spans_[triangle], [&](size_t tile) { tile_triangles_[tile_starts_[tile]++] = triangle; });
  }
  std::shift_right(tile_starts_.begin(), tile_starts_.end(), 1);
  tile_starts_[0] = 0;
}

std::span<const uint32_t> Damage::TrianglesIn(int x, int y, uint32_t first) const {
  const auto tile = static_cast<size_t>(y * tiles_.x + x);
  const auto begin = tile_triangles_.begin() + tile_starts_[tile];
  const auto end = tile_triangles_.begin() + tile_starts_[tile + 1];
  return {std::lower_bound(begin, end, first), end};
}

// A pixel is covered where its centre lies within the triangle, so one that misses the box by less than half
// a pixel covers none of it. Beside the box's sides, only the triangle's own edges can part them.
bool Damage::Touches(uint32_t triangle, const PixelBox& box) const {
  if (!boxes_[triangle].Overlaps(box)) return false;
  const auto [a, b, c] = TriangleAt(*list_, size_t{triangle} * 3);
  const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (turn == 0) return true;
  const Vec2 corners[] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}};
  const std::array<Vec2, 3> points{a, b, c};
  for (size_t i = 0; i < 3; ++i) {
    const Vec2 from = points[i], along = points[(i + 1) % 3] - from;
    const bool parts = std::ranges::all_of(corners, [&](Vec2 corner) {
      return (along.x * (corner.y - from.y) - along.y * (corner.x - from.x)) * turn < 0;
    });
    if (parts) return false;
  }
  return true;
}

// Each region draws the triangles that touch the pixels of its tiles that changed, and only those, from its
// floor on. Of those around those pixels, the first that does not hold still splits what the backdrop may
// hold from what is drawn over it, and each tile's key sums up the triangles under it there.
void Damage::CutList() {
  ListTriangles(regions_);
  picked_for_.resize(spans_.size());
  copy_of_.resize(list_->Vertices().size());
  copied_for_.resize(copy_of_.size());
  const size_t count = regions_.size();
  region_split_.assign(count, std::numeric_limits<uint32_t>::max());
  region_still_.assign(count, 0);
  region_still_tiles_.assign(count, 0);
  if (keyed_) StartKeys();
  for (size_t r = 0; r < count; ++r) {
    const TileRect& region = regions_[r];
    // Marks start afresh before they could come round to one left from long ago.
    if (++cutting_ == 0) {
      std::ranges::fill(picked_for_, 0);
      std::ranges::fill(copied_for_, 0);
      cutting_ = 1;
    }
    PixelBox box;
    for (int y = region.y0; y < region.y1; ++y) {
      for (int x = region.x0; x < region.x1; ++x) box = box.Around(wanted_boxes_[y * tiles_.x + x]);
    }
    picked_.clear();
    for (int y = region.y0; y < region.y1; ++y) {
      for (int x = region.x0; x < region.x1; ++x) {
        for (const uint32_t triangle : TrianglesIn(x, y, region.floor)) {
          if (std::exchange(picked_for_[triangle], cutting_) != cutting_ && boxes_[triangle].Overlaps(box))
            picked_.push_back(triangle);
        }
      }
    }
    std::ranges::sort(picked_);
    size_t kept = 0;
    for (const uint32_t triangle : picked_) {
      if (region_split_[r] == std::numeric_limits<uint32_t>::max() && !still_[triangle]) {
        region_split_[r] = triangle;
        region_still_[r] = kept * 3;
      }
      if (Touches(triangle, box)) picked_[kept++] = triangle;
    }
    picked_.resize(kept);
    if (region_split_[r] == std::numeric_limits<uint32_t>::max()) region_still_[r] = kept * 3;
    if (keyed_) KeyTiles(r);
    const size_t first_piece = repair_.pieces_.size();
    CopyPicked(first_piece);
    repair_.regions_.push_back({Rect::FromCorners(Vec2i(box.x0, box.y0), Vec2i(box.x1, box.y1)), first_piece,
                                repair_.pieces_.size(), region.floor == 0});
  }
}

void Damage::KeyTiles(size_t r) {
  const TileRect& region = regions_[r];
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) {
      uint64_t& key = tile_keys_[static_cast<size_t>(y * tiles_.x + x)];
      for (const uint32_t triangle : TrianglesIn(x, y, region.floor)) {
        if (triangle >= region_split_[r]) break;
        key = Mix(key, triangle_sums_[triangle]);
        ++region_still_tiles_[r];
      }
    }
  }
}

// A corner that several of a region's triangles share is copied once.
void Damage::CopyPicked(size_t first_piece) {
  const auto indices = list_->Indices();
  const auto vertices = list_->Vertices();
  for (const uint32_t triangle : picked_) {
    const Texture* texture = textures_[triangle];
    if (repair_.pieces_.size() == first_piece || repair_.pieces_.back().texture != texture)
      repair_.pieces_.push_back({texture, repair_.indices_.size(), 0});
    for (size_t i = size_t{triangle} * 3; i < size_t{triangle} * 3 + 3; ++i) {
      const uint32_t corner = indices[i];
      if (std::exchange(copied_for_[corner], cutting_) != cutting_) {
        copy_of_[corner] = static_cast<uint32_t>(repair_.vertices_.size());
        repair_.vertices_.push_back(vertices[corner]);
      }
      repair_.indices_.push_back(copy_of_[corner]);
    }
    repair_.pieces_.back().count += 3;
  }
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
  if (region_pieces_.size() < regions_.size()) region_pieces_.resize(regions_.size());
  if (region_indices_.size() < regions_.size()) region_indices_.resize(regions_.size());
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
