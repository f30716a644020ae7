#include "engine/render/picture_decoding.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/base/app_wide.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

namespace engine {

struct PictureDecoding::Job {
  std::variant<std::filesystem::path, std::string> source;
  PictureFit fit;
  bool packs = false;
  std::atomic<bool> abandoned = false;
  /// Written on the decoding thread, and read on the main thread once `finished` says so: one of the two.
  std::optional<Bitmap> picture;
  std::optional<PackedPixels> packed;
  bool finished = false;  ///< Under the decoder's lock.
  int64_t due_frame = 0;
  bool handed_over = false;
};

namespace {

/// What the decoding thread is reckoned to unpack in the time of a frame. A result is handed over at the
/// frame by which its share has come, after those of all the pictures before it: so the same pictures arrive
/// at the same frames on any machine that is quick enough, and a slower one waits for them.
constexpr double kPixelsPerFrame = PictureDecoding::kMostPixels / 8.0;
/// Enough of a file to hold the size that it claims.
constexpr size_t kHeaderBytes = 64 << 10;

bool IsAllowed(Vec2i size) {
  return size.x > 0 && size.y > 0 && int64_t{size.x} * size.y <= PictureDecoding::kMostPixels;
}

/// The pixels that decoding `bytes`, which may be the start of a longer file, may have to unpack.
double ClaimedPixels(std::string_view bytes, bool whole) {
  const std::optional<Vec2i> size = Bitmap::SizeOf(bytes);
  if (!size) return whole ? 0 : PictureDecoding::kMostPixels;
  return IsAllowed(*size) ? static_cast<double>(size->x) * size->y : 0;
}

std::string ReadStart(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(kHeaderBytes, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

std::optional<Bitmap> Decode(std::string_view bytes, PictureFit fit) {
  const std::optional<Vec2i> claimed = Bitmap::SizeOf(bytes);
  if (!claimed || !IsAllowed(*claimed)) return std::nullopt;
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture || !IsAllowed(picture->Size())) return std::nullopt;
  return fit.Applied(*picture);
}

std::optional<Bitmap> Decode(const PictureDecoding::Job& job) {
  if (const auto* bytes = std::get_if<std::string>(&job.source)) return Decode(*bytes, job.fit);
  try {
    return Decode(Files::Read(std::get<std::filesystem::path>(job.source)), job.fit);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// Fills in the job's result.
void Finish(PictureDecoding::Job& job) {
  if (job.abandoned) return;
  job.picture = Decode(job);
  if (job.packs && job.picture) {
    job.packed.emplace(*job.picture);
    job.picture.reset();
  }
}

/// The thread that decodes, and the frame step that hands its results over on time.
class Decoder {
 public:
  Decoder() : thread_([this] { Work(); }) {
    Engine::At(Stage::FrameStart, [this] { HandOver(); });
  }
  ~Decoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // So that nothing waits for what is left undone.
    for (const auto& job : waiting_) job->finished = true;
  }

  void WaitFor(const PictureDecoding::Job& job) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&job] { return job.finished; });
  }

  void Add(std::shared_ptr<PictureDecoding::Job> job, double claimed_pixels) {
    booked_until_ = std::max(booked_until_, static_cast<double>(frame_)) + claimed_pixels / kPixelsPerFrame;
    job->due_frame = std::max(frame_ + 1, static_cast<int64_t>(std::ceil(booked_until_)));
    booked_.push_back(job);
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::shared_ptr<PictureDecoding::Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return Bitmap::EndThread();
        job = std::move(waiting_.front());
        waiting_.pop_front();
      }
      Finish(*job);
      {
        const std::lock_guard lock(mutex_);
        job->finished = true;
      }
      finished_.notify_all();
    }
  }

  void HandOver() {
    ++frame_;
    std::unique_lock lock(mutex_);
    for (; !booked_.empty() && booked_.front()->due_frame <= frame_; booked_.pop_front()) {
      PictureDecoding::Job& job = *booked_.front();
      finished_.wait(lock, [&job] { return job.finished; });
      job.handed_over = true;
    }
  }

  // The main thread's.
  int64_t frame_ = 0;
  double booked_until_ = 0;  ///< The frame, and part of one, at which the last picture is due.
  std::deque<std::shared_ptr<PictureDecoding::Job>> booked_;

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<PictureDecoding::Job>> waiting_;
  std::thread thread_;  ///< Last, so that it starts when the rest is ready.
};

}  // namespace

namespace {

/// The middle part of a picture of `size` that shows when it covers `box` undistorted.
Vec2i CoveredPart(Vec2i size, Vec2i box) {
  const Vec2 scales = Vec2(box) / Vec2(size);
  return glm::clamp(Vec2i(glm::ceil(Vec2(box) / std::max(scales.x, scales.y))), Vec2i(1), size);
}

}  // namespace

Vec2i PictureFit::SizeFor(Vec2i size) const {
  if (box.x <= 0 || box.y <= 0 || size.x <= 0 || size.y <= 0) return size;
  if (cover) return glm::clamp(box, Vec2i(1), CoveredPart(size, box));
  const Vec2 scales = Vec2(box) / Vec2(size);
  return glm::clamp(Vec2i(glm::ceil(Vec2(size) * std::min(scales.x, scales.y))), Vec2i(1), size);
}

Bitmap PictureFit::Applied(const Bitmap& picture) const {
  const Vec2i size = picture.Size();
  if (box.x <= 0 || box.y <= 0 || picture.Empty()) return picture;
  if (!cover) return picture.Shrunk(SizeFor(size));
  // Only the middle shows, at the scale that fills the box.
  const Vec2i shown = CoveredPart(size, box);
  return picture.Cropped((size - shown) / 2, shown).Shrunk(SizeFor(size));
}

PictureDecoding::PictureDecoding(std::shared_ptr<Job> job, double claimed_pixels) : job_(std::move(job)) {
  AppWide<Decoder>().Add(job_, claimed_pixels);
}

PictureDecoding PictureDecoding::OfFile(std::filesystem::path path, PictureFit fit, bool packs) {
  auto job = std::make_shared<Job>();
  const std::string start = ReadStart(path);
  const double claimed = ClaimedPixels(start, start.size() < kHeaderBytes);
  job->source = std::move(path);
  job->fit = fit;
  job->packs = packs;
  return PictureDecoding(std::move(job), claimed);
}

PictureDecoding PictureDecoding::OfBytes(std::string bytes, PictureFit fit, bool packs) {
  auto job = std::make_shared<Job>();
  const double claimed = ClaimedPixels(bytes, true);
  job->source = std::move(bytes);
  job->fit = fit;
  job->packs = packs;
  return PictureDecoding(std::move(job), claimed);
}

PictureDecoding PictureDecoding::PackedOfBytes(std::string bytes, PictureFit fit) {
  return OfBytes(std::move(bytes), fit, true);
}

PictureDecoding::~PictureDecoding() {
  if (job_) job_->abandoned = true;
}

bool PictureDecoding::IsDone() const {
  return job_ && job_->handed_over;
}

std::optional<Bitmap> PictureDecoding::Take() {
  return IsDone() ? std::exchange(job_->picture, std::nullopt) : std::nullopt;
}

std::optional<PackedPixels> PictureDecoding::TakePacked() {
  return IsDone() ? std::exchange(job_->packed, std::nullopt) : std::nullopt;
}

std::optional<PackedPixels> PictureDecoding::TakePackedNow() {
  if (!job_) return std::nullopt;
  AppWide<Decoder>().WaitFor(*job_);
  return std::exchange(job_->packed, std::nullopt);
}

}  // namespace engine
