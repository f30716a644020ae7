#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/render/backdrop.h"
#include "engine/render/draw_list.h"
#include "engine/render/triangle_changes.h"

namespace engine {

class Texture;

/// What a surface must draw again to show the newest picture: nothing, everything, or some rectangles of the
/// screen, each with the triangles of the draw list that touch it, in the order in which they are drawn. The
/// triangles' corners are copied, so that each run of them is drawn from a short stretch of corners, as a
/// software driver shades every corner between the lowest and the highest index of a draw call.
class Repair {
 public:
  /// A run of triangles from one texture, as indices into `Indices`, which point into `Vertices`.
  struct Piece {
    const Texture* texture;
    size_t first_index, count;
  };
  /// Whole pixels from the lower left corner, and its pieces in `Pieces`. It is cleared first unless an
  /// opaque shape covers it wholly, or copied from the backdrop, over which only the rest of its triangles
  /// are drawn: from index `rest_index` of piece `rest_piece` on.
  struct Region {
    Rect pixels;
    size_t first_piece, end_piece;
    bool clears;
    bool from_backdrop = false;
    size_t rest_piece = 0, rest_index = 0;
  };

  /// The repair of a surface that holds nothing of use.
  static const Repair& Everything();

  bool IsEverything() const { return everything_; }
  bool IsNothing() const { return !everything_ && regions_.empty(); }
  std::span<const Region> Regions() const { return regions_; }
  std::span<const Piece> Pieces() const { return pieces_; }
  std::span<const uint32_t> Indices() const { return indices_; }
  std::span<const DrawList::Vertex> Vertices() const { return vertices_; }
  /// What is drawn into the backdrop before the regions, each scissored to whole tiles, as regions are.
  std::span<const Region> Fills() const { return fills_; }
  /// The quads that copy the backdrop into the regions drawn from it, exact rectangles of pixels that map
  /// the backdrop one to one; `texture` is null.
  const Piece& Copies() const { return copies_; }

 private:
  friend class Damage;

  void Clear(bool everything);

  bool everything_ = false;
  std::vector<Region> regions_, fills_;
  std::vector<Piece> pieces_;
  Piece copies_{nullptr, 0, 0};
  std::vector<uint32_t> indices_;
  std::vector<DrawList::Vertex> vertices_;
};

/// Finds which parts of the screen a picture changes from the pictures before it. The screen is cut into
/// square tiles, and each tile sums up every triangle that touches it, in the order drawn, by its corners
/// (place, texture coordinates, colour) and by the texture and that texture's revision; it is damaged when
/// that sum differs from the last picture's. Whatever is added, removed, moved, turned, recoloured or drawn
/// from another frame of an animation changes the tiles under its old and its new place, and nothing else;
/// within a tile, only the pixels around the triangles that differ between the pictures are drawn again.
/// What lies under a shape that covers a whole tile with opaque colour neither counts in its sum nor is drawn
/// again there.
class Damage {
 public:
  static constexpr int kTileSide = 16;
  /// Back buffers older than this many pictures are drawn whole.
  static constexpr int kPicturesKept = 4;
  /// A change of more than this share of the tiles is drawn whole.
  static constexpr float kMostOfScreen = 0.5f;
  /// A triangle drawn in this many pictures in a row holds still, and what lies under a region's first
  /// triangle that does not may be kept in a backdrop.
  static constexpr int kPicturesStill = 8;
  /// Regions are merged coarser until there are no more than this many.
  static constexpr size_t kMostRegions = 48;
  /// Nor may a repair take more draw calls than this (a region's run of triangles from one texture is one).
  static constexpr size_t kMostPieces = 30;
  /// A region's draw call, and the clear before it, cost a software driver's main thread about as much as
  /// this many tiles' layers of pixels cost its rasteriser, so regions are merged where that costs less.
  static constexpr size_t kCallInTiles = 6;
  /// After this many pictures in a row that each change less than a third of the screen, the buffers give
  /// back the room that the larger pictures before them took (see `GiveBackSpareRoom`).
  static constexpr int kSmallPicturesBeforeGivingBack = 120;

  /// Takes the next picture: `list`, drawn over `background` on a surface of `size` pixels, through cameras
  /// that map the world to the screen by `views`. A change of size, background or view changes everything,
  /// in this picture and the next.
  /// The list must stay as it is until the last call of `Since` for it.
  void Compare(const DrawList& list, Vec2i size, Color background, std::span<const Mat4> views);
  /// Makes the next picture count as wholly changed, as after a lost surface.
  void Forget() { known_ = 0; }
  /// What a surface that holds the picture of `age` pictures ago must draw to show the newest: 1 is the last
  /// picture before it, and 0 one that is unknown. Valid until the next call.
  const Repair& Since(int age);
  /// Has the regions of the last repair given whose backdrop holds what lies under their first triangle that
  /// does not hold still, or can be filled with it now, copied from it, if `keys_backdrop` was set then.
  /// Call it only for a repair that is drawn, as `backdrop` takes the fills to be done.
  void CopyFromBackdrop(Backdrop& backdrop);

  /// Whether the picture compared last is the one after which pictures have been small long enough that the
  /// buffers sized by larger ones give their spare room back, as the damage's own have just done.
  bool GivesBackSpareRoom() const { return small_pictures_ == kSmallPicturesBeforeGivingBack; }

  /// Whether repairs note what they need for `CopyFromBackdrop`, at some cost.
  bool keys_backdrop = false;

  /// Sums up a whole picture, so that a texture drawn into can tell whether its pixels have changed.
  static uint64_t Fingerprint(const DrawList& list, Color background);
  /// How many pixels drawing `repair` of `list` touches, its clears, fills and copies included.
  static double PixelsDrawn(const DrawList& list, const Repair& repair, Vec2i size);

 private:
  /// Of `region`, from index `first_index` of piece `first_piece` on.
  static double PixelsDrawn(const Repair& repair, const Repair::Region& region, size_t first_piece,
                            size_t first_index);
  /// Tiles, the first ones included and the last ones not.
  struct TileRect {
    int x0, y0, x1, y1;
    uint32_t floor = 0;  ///< The first triangle that shows in all of them: those before are covered.

    int Area() const { return (x1 - x0) * (y1 - y0); }
    bool Overlaps(const TileRect& other) const {
      return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    /// The tiles around both, from the lower floor.
    TileRect Around(const TileRect& other) const {
      return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1),
              std::min(floor, other.floor)};
    }
  };

  /// The pixels that changed in a tile.
  struct TileChange {
    uint32_t tile;
    PixelBox pixels;
  };
  /// What changed in one picture from the one before it: every tile, or those listed.
  struct Changes {
    bool whole = true;
    std::vector<TileChange> tiles;
  };
  /// The best merge of a region with one that comes after it in the list, the first of the cheapest.
  struct Partner {
    int cost;
    uint32_t region;
  };

  /// Finds the first triangle that shows in each tile.
  void FindFloors(const DrawList& list);
  /// Notes which tiles changed, and within each the pixels around `changed`.
  void MarkChanges(std::span<const PixelBox> changed);
  PixelBox TileBox(int x, int y) const;
  bool GatherWanted(int age);
  void FindRegions(size_t most, bool by_floor);
  /// Merges regions, the cheapest pair first, until there are no more than `most` and each merge left would
  /// cost more than the draw call that it saves.
  void MergeRegions(size_t most);
  /// The cheapest merge of the region in `merging_[at]` with one after it, if there is one after it.
  Partner CheapestAfter(size_t at) const;
  /// About how many layers of a tile more than the two regions a region around both draws.
  static int MergeCost(const TileRect& a, const TileRect& b);
  /// About how many tiles' worth of pixels drawing `regions` takes, clears included.
  size_t TilesDrawn(std::span<const TileRect> regions);
  /// Lists, for each tile of `regions` and of `more`, the triangles that touch it, in the order drawn, unless
  /// they are listed already.
  void ListTriangles(std::span<const TileRect> regions, std::span<const TileRect> more = {});
  /// The triangles that touch a tile, in the order drawn, from `first` on.
  std::span<const uint32_t> TrianglesIn(int x, int y, uint32_t first) const;
  /// Whether a triangle of the list covers any pixel of `box`.
  bool Touches(uint32_t triangle, const PixelBox& box) const;
  void CutList();
  /// Sums up in each tile's key of region `r` the triangles under its first that does not hold still.
  void KeyTiles(size_t r);
  /// Adds to the repair the triangles of `picked_`, in order, as the pieces of a region from `first_piece`.
  void CopyPicked(size_t first_piece);
  void AddPieces(std::span<const Repair::Piece> pieces, std::span<const uint32_t> indices);
  void StartKeys();
  /// What fills the backdrop under each of `filled` regions: its clear and its triangles that touch its
  /// tiles, up to its first moving one.
  void CutFills(std::span<const size_t> filled);
  void AddCopy(const Rect& pixels);
  /// Counts the small pictures in a row, and gives back the buffers' spare room after enough of them.
  void CountSmallPicture(const Changes& changes);
  void GiveBackSpareRoom();

  const DrawList* list_ = nullptr;
  Vec2i size_{}, tiles_{};
  uint64_t seed_ = 0;
  std::vector<uint64_t> sums_, last_sums_;
  std::vector<uint32_t> floors_;
  std::vector<TileRect> spans_;           ///< The tiles that each triangle touches.
  std::vector<PixelBox> boxes_;           ///< And the pixels.
  std::vector<const Texture*> textures_;  ///< And the texture that it is drawn from.
  TriangleChanges triangles_;
  std::vector<uint64_t> triangle_sums_;
  std::vector<uint8_t> still_;  ///< Whether each triangle holds still.
  /// The pixels that changed in each tile, while a picture is compared, and empty otherwise.
  std::vector<PixelBox> tile_boxes_;
  /// What changed in each of the last pictures.
  std::array<Changes, kPicturesKept> changes_;
  int newest_ = 0, known_ = 0;
  int small_pictures_ = 0;

  /// Each listed tile's triangles lie in `tile_triangles_` from `tile_starts_[tile]` to the next tile's
  /// start, and `runs_` holds the listed tiles of each row from `row_runs_[row]` on.
  std::vector<uint32_t> tile_starts_, tile_triangles_;
  std::vector<uint8_t> listed_;
  std::vector<std::pair<int, int>> runs_;
  std::vector<size_t> row_runs_;

  std::vector<uint8_t> wanted_, coarse_;
  size_t wanted_count_ = 0;
  std::vector<PixelBox> wanted_boxes_;
  std::vector<uint32_t> wanted_floors_, coarse_floors_;
  std::vector<TileRect> regions_, floored_;
  std::vector<size_t> open_, still_open_;
  /// While merging: the regions ever made, the ones left in order, the costs of merging any two of them
  /// by `merge_costs_[a * merge_side_ + b]`, and each one's cheapest merge.
  std::vector<TileRect> merged_;
  std::vector<uint32_t> merging_;
  std::vector<int> merge_costs_;
  size_t merge_side_ = 0;
  std::vector<Partner> partners_;
  /// While cutting the list: a region's triangles, which region each was last picked for, and for each
  /// corner of the list its copy in the repair and the region that copied it.
  std::vector<uint32_t> picked_, picked_for_, copy_of_, copied_for_;
  uint32_t cutting_ = 0;
  /// What fills the backdrop under a region: its triangles and their pieces.
  std::vector<std::vector<uint32_t>> region_indices_;
  std::vector<std::vector<Repair::Piece>> region_pieces_;
  /// What lies under each region's first triangle that does not hold still: in `tile_keys_`, the key of
  /// each tile, and for each region, that triangle and how many of its own come before it.
  bool keyed_ = false;
  std::vector<uint64_t> tile_keys_;
  std::vector<uint32_t> region_split_;
  std::vector<size_t> region_still_;
  /// For each region, how many tiles its triangles under its first moving one touch, all together.
  std::vector<size_t> region_still_tiles_;
  std::vector<size_t> filled_;
  Repair repair_;
};

}  // namespace engine
