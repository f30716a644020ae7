#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Keeps, for the tiles drawn again at rest, which picture of what lies under the first thing that moves the
/// backdrop image holds, so that a region is copied from it rather than drawn again from the bottom up. Each
/// tile is known by a key, the sum of what lies under a region's first moving triangle there; the backdrop
/// notes the key that each tile was filled with, and chooses which regions to fill: those whose tiles have
/// wanted the same key for a picture before, as many tiles a picture as `kTilesFilledPerPicture` of the
/// screen allows. It only keeps the books: the image itself is the `Gpu`'s.
class Backdrop {
 public:
  /// Tiles, the first ones included and the last ones not.
  struct Tiles {
    int x0, y0, x1, y1;
  };
  enum class Use { kDrawn, kCopied, kFilledAndCopied };

  /// At most this share of the screen's tiles is filled in a picture.
  static constexpr float kTilesFilledPerPicture = 1.f / 16;
  /// The least that copying must save, on average, as screens of tiles, for the image to be made (see
  /// `Begin`): floor 0 and the floor picker, with most of a screen still under what moves, are worth a
  /// screenful of memory, and so is the menu (0.5 to 0.8) but in the widest windows; floors 1 to 3, with 0.2
  /// to 0.5, are not.
  static constexpr float kLeastWorth = 0.6f;
  /// Once made, the image is kept while copying saves this share of that, so that a screen near the line
  /// does not make and let go of it again and again.
  static constexpr float kKeptShare = 5.f / 6;
  /// Pictures over which that average is taken, about.
  static constexpr float kPicturesWeighed = 50;
  /// Pictures in a row drawn whole before the image is let go.
  static constexpr int kWholePicturesToLetGo = 25;
  /// The largest image made, in bytes of its BGRA pixels: 2560x1440 and less. A larger screen draws what
  /// holds still again, as its screenful (31.6 MiB at 3840x2160) would take more of what the app may hold
  /// than the time that it saves is worth.
  static constexpr int64_t kMostBytes = 16 << 20;

  /// The least that copying must save, on average, for the backdrop to be made.
  float least_worth = kLeastWorth;

  /// Begins a picture drawn in parts, on a screen of `size` pixels cut into `tiles` tiles; a new size forgets
  /// every tile, as the image is made anew. `still_layers` is about how much the picture's regions could
  /// copy, in screens of tiles: the tiles that each triangle under a region's first moving one touches, all
  /// together. Gives whether the backdrop is used for the picture: only on a screen where it saves more, over
  /// the last pictures, than `least_worth` (`kKeptShare` of it once it holds something), as it takes a
  /// screenful of memory, and only where that screenful is at most `kMostBytes`.
  bool Begin(Vec2i size, Vec2i tiles, float still_layers);
  /// Whether a region over `tiles`, which want the keys in `wanted` (one for each of the screen's tiles, row
  /// by row), is copied from the image as it is, filled and then copied, or drawn as it would be without it.
  Use Choose(Tiles tiles, const std::vector<uint64_t>& wanted);
  /// Notes a picture drawn whole. Gives true once it is time to let the image go, and forgets every tile.
  bool NoteWholePicture();
  /// Gives true once the image has not been worth keeping for a while, and forgets every tile.
  bool LetsGo();
  /// Makes every tile hold nothing of use, as after the image is lost.
  void Forget();

 private:
  static bool Fits(Vec2i size);
  bool Holds(Tiles tiles, const std::vector<uint64_t>& wanted) const;
  bool WantedBefore(Tiles tiles, const std::vector<uint64_t>& wanted) const;

  Vec2i size_{}, tiles_{};
  /// The key that each tile was filled with, and that it wanted in the last picture; 0 for none.
  std::vector<uint64_t> held_, last_wanted_;
  int fill_left_ = 0, whole_pictures_ = 0;
  float worth_ = 0;
  bool holds_any_ = false, lets_go_ = false;
};

}  // namespace engine
