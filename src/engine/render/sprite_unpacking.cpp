/*
 * Reads packed cells out of the atlas file, unpacks them with zstd and shrinks them by averaging.
 * `UnpackSprite` does so on the caller's thread. `SpriteUnpacker` passes jobs from `asked_`
 * through its threads to `done_`, where `Take` collects them. One lock guards both queues and the
 * counters, and is let go while a thread unpacks, for which each thread has its own stream,
 * decoder and scratch memory.
 */
#include "engine/render/sprite_unpacking.h"

#include <sys/mman.h>
#include <zstd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

/// At a half of the size or more, each new pixel covers parts of two old ones on each axis.
void ShrinkInto(const Pixel* large, Vec2i large_size, Bitmap& small) {
  constexpr int kWhole = AtlasEntry::kGrid;
  const Vec2i size = small.Size();
  // How many new pixels stand for `kWhole` old ones, worked out from the widths and used for both
  // axes.
  const int grid_pixels = size.x * kWhole / large_size.x;
  // The first old pixel under a new one, and how many of its `kWhole` parts that one fills.
  const auto cover = [grid_pixels](int at) {
    // An old pixel is `grid_pixels` parts wide and a new one `kWhole`. If these were 3 and 4, new
    // pixel 1 would start at part 4, which is in old pixel 4 / 3 = 1. It would take 3 - 4 % 3 = 2
    // parts from there and the other 2 from old pixel 2.
    return std::pair(at * kWhole / grid_pixels, grid_pixels - at * kWhole % grid_pixels);
  };
  for (int y = 0; y < size.y; ++y) {
    const auto [row, upper] = cover(y);
    for (int x = 0; x < size.x; ++x) {
      const auto [column, left] = cover(x);
      const Pixel *above = large + row * large_size.x + column, *below = above + large_size.x;
      const auto mean = [&](uint8_t Pixel::*channel) {
        const auto across = [&](const Pixel* pair) {
          return pair[0].*channel * left + pair[1].*channel * (kWhole - left);
        };
        // The four weights add up to `kWhole * kWhole`, and adding half of that before dividing
        // rounds to the nearest value.
        return uint8_t((across(above) * upper + across(below) * (kWhole - upper) + kWhole * kWhole / 2) /
                       (kWhole * kWhole));
      };
      small.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
}

bool ReadPacked(std::istream& file, std::streamoff pixels_start, const AtlasEntry& entry, char* packed) {
  // A short read leaves the stream failed, and without this every later read through it would fail
  // too.
  file.clear();
  file.seekg(pixels_start + entry.pixels.offset);
  file.read(packed, static_cast<std::streamsize>(entry.pixels.size));
  return static_cast<bool>(file);
}

size_t CellBytes(const AtlasEntry& entry) {
  const Vec2i cell = entry.CellSize();
  return size_t(cell.x) * cell.y * sizeof(Pixel);
}

/// Memory mapped apart from the heap, so that it goes back to the system as soon as it is let go: a thread's
/// own heap keeps what was freed at its top.
class Scratch {
 public:
  ~Scratch() { Release(); }
  // Growing does not carry the contents over, and it ends earlier pointers. The old block is
  // released first, so if the mapping fails the members are already cleared and the destructor
  // does not unmap it again.
  char* Get(size_t bytes) {
    if (bytes > size_) {
      Release();
      void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (mapped == MAP_FAILED) throw std::bad_alloc();
      data_ = static_cast<char*>(mapped);
      size_ = bytes;
    }
    return data_;
  }
  void Release() {
    if (data_) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

/// Into `pixels`, which has the size of the cell shrunk; the packed bytes and the whole cell go to `scratch`.
bool UnpackInto(std::istream& file, std::streamoff pixels_start, const AtlasEntry& entry, Bitmap& pixels,
                Scratch& scratch, ZSTD_DCtx& decoder) {
  const bool shrinking = pixels.Size() != entry.CellSize();
  const size_t cell_bytes = shrinking ? CellBytes(entry) : 0;
  // One block holds the whole cell, if it is to be shrunk, and then the packed bytes. The cell
  // comes first because the start of a mapping is aligned for pixels, which the end of packed data
  // need not be. Without shrinking, the cell is unpacked straight into `pixels`.
  char* const cell = scratch.Get(cell_bytes + entry.pixels.size);
  char* const packed = cell + cell_bytes;
  if (!ReadPacked(file, pixels_start, entry, packed)) return false;
  char* const target = shrinking ? cell : reinterpret_cast<char*>(pixels.Data());
  const size_t target_bytes = shrinking ? cell_bytes : pixels.ByteCount();
  // zstd reports errors as huge sizes, so this one comparison catches damaged data as well as a
  // cell of the wrong length.
  if (ZSTD_decompressDCtx(&decoder, target, target_bytes, packed, entry.pixels.size) != target_bytes) {
    return false;
  }
  if (shrinking) ShrinkInto(reinterpret_cast<const Pixel*>(cell), entry.CellSize(), pixels);
  return true;
}

Vec2i ShrunkSize(const AtlasEntry& entry, int grid_pixels) {
  // Divides first, so a cell's sides should be multiples of `kGrid`, or the remainder is lost.
  // With a grid of 4 shrunk to 3, a cell of 8 by 12 becomes 6 by 9.
  return entry.CellSize() / AtlasEntry::kGrid * grid_pixels;
}

}  // namespace

std::optional<Bitmap> UnpackSprite(std::istream& file, std::streamoff pixels_start, const AtlasEntry& entry,
                                   int grid_pixels) {
  std::string packed(entry.pixels.size, 0);
  if (!ReadPacked(file, pixels_start, entry, packed.data())) return std::nullopt;
  Bitmap cell(entry.CellSize());
  if (ZSTD_decompress(cell.Data(), cell.ByteCount(), packed.data(), packed.size()) != cell.ByteCount()) {
    return std::nullopt;
  }
  // An unshrunk cell must not reach `ShrinkInto`, which reads a right and a lower neighbor for
  // each new pixel: at full size, the last ones would lie outside the cell.
  if (grid_pixels == AtlasEntry::kGrid) return cell;
  Bitmap small(ShrunkSize(entry, grid_pixels));
  ShrinkInto(cell.Data(), cell.Size(), small);
  return small;
}

SpriteUnpacker::SpriteUnpacker(const std::filesystem::path& file, std::streamoff pixels_start,
                               std::vector<AtlasEntry> entries, int threads)
    : pixels_start_(pixels_start), entries_(std::move(entries)) {
  if (threads <= 0) {
    // Half the cores, within the limits: 4 give 2 threads and 8 give 3. Where the number of cores
    // is unknown it is reported as 0, which gives 1.
    threads = Clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostThreads);
  }
  // With a single thread the limit must still be 1, or jobs that are not urgent would never start.
  most_ahead_ = std::max(threads - 1, 1);
  // All streams are there before the first thread starts, since each thread keeps a reference into
  // the vector, and growing it could move them.
  for (int i = 0; i < threads; ++i) files_.emplace_back(file, std::ios::binary);
  for (std::ifstream& own : files_) {
    threads_.emplace_back([this, &own](const std::stop_token& stop) { Work(stop, own); });
  }
}

// Asking to stop does not drop queued jobs: the wait in `Work` still returns true while its
// condition holds, so they are worked off before `clear` has joined the threads.
SpriteUnpacker::~SpriteUnpacker() {
  for (std::jthread& thread : threads_) thread.request_stop();
  changed_.notify_all();
  threads_.clear();
}

void SpriteUnpacker::Ask(int sprite, int grid_pixels, bool urgent) {
  Unpacked job{.sprite = sprite,
               .grid_pixels = grid_pixels,
               .pixels = Bitmap(ShrunkSize(entries_[sprite], grid_pixels)),
               .urgent = urgent};
  {
    const std::lock_guard lock(lock_);
    // Among urgent jobs, the one asked for last goes first.
    urgent ? asked_.push_front(std::move(job)) : asked_.push_back(std::move(job));
  }
  // Threads with different conditions wait on `changed_`, so waking just one could pick a thread
  // that may not take this job.
  changed_.notify_all();
}

void SpriteUnpacker::Hurry(int sprite) {
  const std::lock_guard lock(lock_);
  const auto found = std::ranges::find(asked_, sprite, &Unpacked::sprite);
  if (found == asked_.end()) return;
  // Moved to the front and not just marked, because the threads look at the front job only.
  Unpacked job = std::move(*found);
  job.urgent = true;
  asked_.erase(found);
  asked_.push_front(std::move(job));
}

std::vector<SpriteUnpacker::Unpacked> SpriteUnpacker::Take(int64_t most_bytes) {
  std::vector<Unpacked> taken;
  const std::lock_guard lock(lock_);
  // The limit is tested before each result is counted, so the last one may exceed it: with 100
  // bytes allowed and results of 60 each, two are taken.
  while (!done_.empty() && (taken.empty() || most_bytes > 0)) {
    most_bytes -= static_cast<int64_t>(done_.front().pixels.ByteCount());
    taken.push_back(std::move(done_.front()));
    done_.pop_front();
  }
  return taken;
}

int SpriteUnpacker::Waiting() const {
  const std::lock_guard lock(lock_);
  return static_cast<int>(asked_.size() + done_.size()) + busy_;
}

void SpriteUnpacker::Await() const {
  std::unique_lock lock(lock_);
  changed_.wait(lock, [this] { return asked_.empty() && busy_ == 0; });
}

void SpriteUnpacker::AwaitAny() const {
  std::unique_lock lock(lock_);
  changed_.wait(lock, [this] { return !done_.empty() || (asked_.empty() && busy_ == 0); });
}

// Urgent jobs are at the front.
void SpriteUnpacker::Work(const std::stop_token& stop, std::ifstream& file) {
  const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> decoder(ZSTD_createDCtx(), ZSTD_freeDCtx);
  Scratch scratch;
  std::unique_lock lock(lock_);
  while (changed_.wait(lock, stop, [&] {
    // The condition runs under the lock whenever a thread looks for work, so a thread that finds
    // the queue empty gives its memory back here before it sleeps.
    if (asked_.empty()) scratch.Release();
    return !asked_.empty() && (asked_.front().urgent || busy_ahead_ < most_ahead_);
  })) {
    Unpacked job = std::move(asked_.front());
    asked_.pop_front();
    ++busy_;
    busy_ahead_ += !job.urgent;
    // The job is now this thread's own, and `entries_` and `pixels_start_` do not change after
    // construction, so unpacking needs no lock.
    lock.unlock();
    job.damaged = !UnpackInto(file, pixels_start_, entries_[job.sprite], job.pixels, scratch, *decoder);
    lock.lock();
    // The counters and `done_` change under one hold of the lock, so `Waiting` counts the job
    // exactly once. `urgent` is still what it was at the start, as `Hurry` reaches queued jobs
    // only, so `busy_ahead_` balances.
    --busy_;
    busy_ahead_ -= !job.urgent;
    done_.push_back(std::move(job));
    changed_.notify_all();
  }
}

}  // namespace engine
