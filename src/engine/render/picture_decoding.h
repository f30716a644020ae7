#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/packed_pixels.h"

namespace engine {

/// How large a picture is shown, so that it need be kept no larger.
struct PictureFit {
  Vec2i box;           ///< Pixels that it is drawn into; none limits it.
  bool cover = false;  ///< Whether it fills the box and loses what sticks out, or fits inside it.

  /// The part of `picture` that is drawn, at the size at which it is drawn; never enlarged.
  Bitmap Applied(const Bitmap& picture) const;
  /// The size that `Applied` gives a picture of `size`.
  Vec2i SizeFor(Vec2i size) const;
};

/// A picture file that is decoded and shrunk to the size at which it is shown, away from the frame. Pictures
/// are decoded one at a time on a thread of the engine's, so a few large ones hold no frame up and never
/// take more memory than one of them. The result is handed over at the start of the frame by which the
/// pixels that its file claims, and those of the pictures before it, were reckoned to be unpacked: the same
/// frame in every run, which a slow machine waits for. Destroying it gives it up.
class PictureDecoding {
 public:
  /// A file that claims more pixels is refused before it is unpacked.
  static constexpr int64_t kMostPixels = 2048 * 2048;

  /// The file is read on that thread as well.
  static PictureDecoding OfFile(std::filesystem::path path, PictureFit fit) {
    return OfFile(std::move(path), fit, false);
  }
  static PictureDecoding OfBytes(std::string bytes, PictureFit fit) {
    return OfBytes(std::move(bytes), fit, false);
  }
  /// Packed on that thread as well, for a picture that is held long before it is drawn: taken with
  /// `TakePacked`.
  static PictureDecoding PackedOfBytes(std::string bytes, PictureFit fit);
  static PictureDecoding PackedOfFile(std::filesystem::path path, PictureFit fit) {
    return OfFile(std::move(path), fit, true);
  }

  PictureDecoding(PictureDecoding&&) noexcept = default;
  PictureDecoding& operator=(PictureDecoding&&) noexcept = default;
  ~PictureDecoding();

  bool IsDone() const;
  /// Once it is done: the picture, or nothing if the file could not be read, held no picture or claimed too
  /// many pixels. It can be taken once.
  std::optional<Bitmap> Take();
  std::optional<PackedPixels> TakePacked();
  /// The same at once, waiting for the thread if it is not done yet. For what must show in this very frame.
  std::optional<PackedPixels> TakePackedNow();

  struct Job;

 private:
  PictureDecoding(std::shared_ptr<Job> job, double claimed_pixels);
  static PictureDecoding OfBytes(std::string bytes, PictureFit fit, bool packs);
  static PictureDecoding OfFile(std::filesystem::path path, PictureFit fit, bool packs);

  std::shared_ptr<Job> job_;
};

}  // namespace engine
