#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <istream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/atlas_format.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A sprite's cell as the atlas file keeps it, unpacked and shrunk so that `grid_pixels` stand for
/// `AtlasEntry::kGrid`. Nothing if its pixels cannot be read or are damaged.
std::optional<Bitmap> UnpackSprite(std::istream& file, std::streamoff pixels_start, const AtlasEntry& entry,
                                   int grid_pixels);

/// Unpacks sprites of the atlas file on threads of its own, so that what is loaded ahead costs a frame only
/// its upload, and the sprites that a frame draws first are unpacked side by side. Sprites are unpacked in
/// the order asked for, urgent ones first, and each result waits until it is taken. The asking thread makes
/// each result's pixels, so that their memory goes back to its heap, and the threads keep what they need
/// besides only while they have work. Of several threads, one is kept for urgent sprites, so that a frame
/// that draws one does not wait for sprites asked for ahead to be done first.
class SpriteUnpacker {
 public:
  struct Unpacked {
    int sprite = 0, grid_pixels = 0;
    Bitmap pixels;
    bool damaged = false;
    bool urgent = false;
  };

  /// On as many threads as suit this machine, unless told.
  SpriteUnpacker(const std::filesystem::path& file, std::streamoff pixels_start,
                 std::vector<AtlasEntry> entries, int threads = 0);
  ~SpriteUnpacker();
  SpriteUnpacker(const SpriteUnpacker&) = delete;
  SpriteUnpacker& operator=(const SpriteUnpacker&) = delete;

  void Ask(int sprite, int grid_pixels, bool urgent = false);
  /// Has a sprite asked for, and not yet being unpacked, unpacked before the others.
  void Hurry(int sprite);
  /// The results so far, oldest first, until their pixels come to `most_bytes`; at least one if any is
  /// there.
  std::vector<Unpacked> Take(int64_t most_bytes);
  /// Sprites asked for and not yet taken.
  int Waiting() const;
  /// Until all that has been asked for is unpacked.
  void Await() const;
  /// Until a result is there to be taken, or nothing is asked for.
  void AwaitAny() const;

 private:
  void Work(const std::stop_token& stop, std::ifstream& file);

  /// Enough to unpack what a frame first draws several times as fast, and to leave the frame its own core.
  static constexpr int kMostThreads = 3;

  std::vector<std::ifstream> files_;  ///< One for each thread.
  std::streamoff pixels_start_;
  std::vector<AtlasEntry> entries_;
  mutable std::mutex lock_;
  mutable std::condition_variable_any changed_;
  std::deque<Unpacked> asked_;  ///< Their pixels are still to be filled.
  std::deque<Unpacked> done_;
  int busy_ = 0;        ///< Jobs taken from `asked_` and not yet in `done_`.
  int busy_ahead_ = 0;  ///< Of those, the ones not urgent.
  int most_ahead_ = 1;  ///< How many threads may unpack what is not urgent at once.
  std::vector<std::jthread> threads_;
};

}  // namespace engine
