#include "engine/render/picture_decoding.h"

#include <atomic>
#include <condition_variable>
#include <deque>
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
  std::atomic<bool> abandoned = false;
  /// Written on the decoding thread before it is handed over, and read on the main thread after.
  std::optional<Bitmap> picture;
  bool handed_over = false;
};

namespace {

std::optional<Bitmap> Decode(std::string_view bytes, PictureFit fit) {
  const auto fits = [](Vec2i size) {
    return size.x > 0 && size.y > 0 && int64_t{size.x} * size.y <= PictureDecoding::kMostPixels;
  };
  const std::optional<Vec2i> claimed = Bitmap::SizeOf(bytes);
  if (!claimed || !fits(*claimed)) return std::nullopt;
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture || !fits(picture->Size())) return std::nullopt;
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

/// The thread that decodes, and the frame step that hands its results over.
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
  }

  void Add(std::shared_ptr<PictureDecoding::Job> job) {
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
      if (!job->abandoned) job->picture = Decode(*job);
      const std::lock_guard lock(mutex_);
      finished_.push_back(std::move(job));
    }
  }

  void HandOver() {
    const std::lock_guard lock(mutex_);
    for (const auto& job : finished_) job->handed_over = true;
    finished_.clear();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<PictureDecoding::Job>> waiting_, finished_;
  std::thread thread_;  ///< Last, so that it starts when the rest is ready.
};

}  // namespace

Bitmap PictureFit::Applied(const Bitmap& picture) const {
  const Vec2i size = picture.Size();
  if (box.x <= 0 || box.y <= 0 || picture.Empty()) return picture;
  const Vec2 scales = Vec2(box) / Vec2(size);
  if (!cover) return picture.Shrunk(glm::max(Vec2i(glm::ceil(Vec2(size) * std::min(scales.x, scales.y))), 1));
  // Only the middle shows, at the scale that fills the box.
  const Vec2i shown = glm::clamp(Vec2i(glm::ceil(Vec2(box) / std::max(scales.x, scales.y))), Vec2i(1), size);
  return picture.Cropped((size - shown) / 2, shown).Shrunk(box);
}

PictureDecoding::PictureDecoding(std::shared_ptr<Job> job) : job_(std::move(job)) {
  AppWide<Decoder>().Add(job_);
}

PictureDecoding PictureDecoding::OfFile(std::filesystem::path path, PictureFit fit) {
  auto job = std::make_shared<Job>();
  job->source = std::move(path);
  job->fit = fit;
  return PictureDecoding(std::move(job));
}

PictureDecoding PictureDecoding::OfBytes(std::string bytes, PictureFit fit) {
  auto job = std::make_shared<Job>();
  job->source = std::move(bytes);
  job->fit = fit;
  return PictureDecoding(std::move(job));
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

}  // namespace engine
