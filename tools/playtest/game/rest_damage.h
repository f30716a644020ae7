#pragma once

#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/damage.h"
#include "tools/playtest/game/drawers.h"

namespace playtest {

/// Finds out, over frames of a screen at rest, which drawers change its picture from frame to frame and what
/// that costs. A drawer changes when its triangles come, go, move, show other pixels, change colour or change
/// places in the order among those drawn in both frames; it then damages the tiles in which it shows, above
/// whatever opaque covers them, in either frame, as far as the painter draws them again. What the painter
/// draws in a damaged tile, counted in full screens of pixels, is the cost redrawn because of it.
class RestDamage {
 public:
  /// A drawer's figures per frame, for all objects of one path together.
  struct Row {
    std::string path;
    int objects = 0;
    double changes = 0;  ///< Share of the frames in which it changed.
    double tiles = 0, pixels = 0;
    double redrawn = 0;           ///< Screens of pixels drawn in the tiles that it damaged.
    double alone = 0;             ///< The same, in tiles that nothing else damaged.
    double unseen = 0;            ///< The same, in tiles in which no pixel changed: waste.
    float largest_shift = 0;      ///< In pixels, of a corner of a drawer that kept its number of corners.
    std::array<double, 7> why{};  ///< For each letter of `kWhy`, the share of the frames in which it held.
  };
  /// Came, went, moved (place), showed other pixels (texture), changed colour, changed its place in the
  /// order, or moved by a fraction of a pixel too small to change any pixel by a level (float), which is
  /// waste.
  static constexpr std::string_view kWhy = "ngptcof";
  static_assert(kWhy.size() == std::tuple_size_v<decltype(Row::why)>);

  explicit RestDamage(Vec2i screen);

  /// Takes the frame that `list` composes, drawn as `runs` tell, which the painter shows as `shown` by
  /// drawing `repair`. The first frame taken is only compared with the next.
  void Take(const DrawList& list, std::span<const Drawers::Run> runs, const Repair& repair,
            const Drawers& drawers, Bitmap shown);

  int Frames() const { return frames_; }
  /// Screens of pixels drawn per frame, by the repairs taken.
  double Layers() const;
  /// Screens of pixels per frame that the same tiles would take if each were drawn from what covers it alone,
  /// rather than from the lowest cover of the region drawn around it.
  double LayersFromOwnFloors() const { return frames_ ? own_floor_pixels_ / frames_ / ScreenPixels() : 0; }
  /// The rectangles that a frame draws again, and its draw calls there.
  double Regions() const { return frames_ ? regions_ / frames_ : 0; }
  double Pieces() const { return frames_ ? pieces_ / frames_ : 0; }
  /// The share of the screen's pixels that changed from a frame to the next.
  double ShareChanged() const { return frames_ ? changed_pixels_ / frames_ / ScreenPixels() : 0; }
  /// Screens of pixels drawn per frame in tiles in which no pixel changed.
  double LayersUnseen() const { return frames_ ? unseen_pixels_ / frames_ / ScreenPixels() : 0; }
  /// Sorted by what is redrawn, the most first; the tiles of repairs that no drawer damaged come as
  /// `kUnexplained`.
  std::vector<Row> Rows() const;
  static constexpr std::string_view kUnexplained = "(other tiles of the regions drawn)";
  /// For the last frame taken, what each run of triangles paints in the tile at `pixel`, above what covers
  /// it, as shares of the tile, in the order drawn.
  std::vector<std::pair<ObjectId, float>> LayersAt(const DrawList& list, std::span<const Drawers::Run> runs,
                                                   Vec2 pixel) const;
  /// `screen` darkened, under a colour for the pixels that a frame draws in each tile.
  Bitmap HeatMap(const Bitmap& screen) const;

 private:
  /// What one drawer drew in a frame.
  struct Drawn {
    uint64_t place = 0, texture = 0, colour = 0;
    uint32_t before = 0;  ///< The drawer ahead of it among those drawn in both frames.
    std::vector<Vec2> corners;
    std::vector<uint32_t> tiles;  ///< Where it shows, sorted.
  };
  struct Sums {
    std::string path;
    double changes = 0, tiles = 0, pixels = 0, redrawn = 0, alone = 0, unseen = 0;
    float largest_shift = 0;
    std::array<int, kWhy.size()> why{};
  };

  void FindFloors(const DrawList& list);
  void Gather(const DrawList& list, std::span<const Drawers::Run> runs);
  void MeasureRepair(const Repair& repair);
  /// Adds the triangle whose indices begin at `first`, and notes the tiles in which it shows.
  void AddTriangle(const DrawList& list, size_t first, const Texture* texture, Drawn& drawn);
  /// The tiles, the first included and the last not, that a rectangle of pixels touches.
  std::pair<Vec2i, Vec2i> TilesUnder(Vec2 low, Vec2 high) const;
  void FindOrder(std::unordered_map<uint32_t, Drawn>& frame, const std::vector<uint32_t>& order,
                 const std::unordered_map<uint32_t, Drawn>& other);
  /// The letters of `kWhy` that hold for a drawer from the last frame to this one, as bits.
  static int Changes(const Drawn* last, const Drawn* now);
  /// How far the corner that moved most moved, if the drawer kept its number of corners.
  static float LargestShift(const Drawn& last, const Drawn& now);
  /// The drawers that changed from the last frame, with the letters of `kWhy` that tell how.
  std::vector<std::pair<uint32_t, int>> FindChanged() const;
  /// The tiles drawn again in which a drawer shows, in this frame or the last.
  std::vector<uint32_t> DamagedTiles(uint32_t drawer) const;
  void AddTile(Sums& sums, uint32_t tile) const;
  /// Charges each drawer that changed with the tiles that it damaged.
  void Charge(const Drawers& drawers);
  static const Drawn* Find(const std::unordered_map<uint32_t, Drawn>& frame, uint32_t drawer) {
    const auto found = frame.find(drawer);
    return found == frame.end() ? nullptr : &found->second;
  }
  /// Where the tiles drawn again that nothing damaged are summed.
  static constexpr uint32_t kOtherTiles = std::numeric_limits<uint32_t>::max();
  double TilePixels(uint32_t tile) const;
  Rect TileRect(uint32_t tile) const;
  double ScreenPixels() const { return double(screen_.x) * screen_.y; }
  /// Finds the tiles in which `shown` differs from the last frame shown.
  void CompareShown(Bitmap shown);

  Vec2i screen_, tiles_;
  bool primed_ = false;
  int frames_ = 0;
  std::vector<uint32_t> floors_;
  std::vector<float> heat_, total_heat_;  ///< Pixels drawn in each tile.
  std::vector<uint8_t> drawn_again_, damagers_, seen_changed_;
  Bitmap last_shown_;
  double changed_pixels_ = 0, unseen_pixels_ = 0, own_floor_pixels_ = 0, regions_ = 0, pieces_ = 0;
  std::unordered_map<uint32_t, Drawn> now_, last_;
  std::vector<uint32_t> order_now_, order_last_;
  std::unordered_map<uint32_t, Sums> sums_;
};

}  // namespace playtest
