#include "engine/render/sprite_unpacking.h"

#include <zstd.h>

#include <utility>

namespace engine {
namespace {

/// At a half or three quarters of the size, each new pixel covers parts of two old ones on each axis.
Bitmap Shrunk(const Bitmap& large, Vec2i size) {
  constexpr int kWhole = AtlasEntry::kGrid;
  const int quarters = size.x * kWhole / large.Size().x;
  // The first old pixel under a new one, and how many of its `kWhole` parts that one fills.
  const auto cover = [quarters](int at) {
    return std::pair(at * kWhole / quarters, quarters - at * kWhole % quarters);
  };
  Bitmap small(size);
  for (int y = 0; y < size.y; ++y) {
    const auto [row, upper] = cover(y);
    for (int x = 0; x < size.x; ++x) {
      const auto [column, left] = cover(x);
      const Pixel *above = large.Data() + row * large.Size().x + column, *below = above + large.Size().x;
      const auto mean = [&](uint8_t Pixel::*channel) {
        const auto across = [&](const Pixel* pair) {
          return pair[0].*channel * left + pair[1].*channel * (kWhole - left);
        };
        return uint8_t((across(above) * upper + across(below) * (kWhole - upper) + kWhole * kWhole / 2) /
                       (kWhole * kWhole));
      };
      small.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return small;
}

}  // namespace

std::optional<Bitmap> UnpackSprite(std::istream& file, std::streamoff pixels_start, const AtlasEntry& entry,
                                   int quarters) {
  std::string packed(entry.pixels.size, 0);
  file.clear();
  file.seekg(pixels_start + entry.pixels.offset);
  file.read(packed.data(), static_cast<std::streamsize>(packed.size()));
  if (!file) return std::nullopt;

  Bitmap cell(entry.CellSize());
  if (ZSTD_decompress(cell.Data(), cell.ByteCount(), packed.data(), packed.size()) != cell.ByteCount()) {
    return std::nullopt;
  }
  if (quarters == AtlasEntry::kGrid) return cell;
  return Shrunk(cell, cell.Size() / AtlasEntry::kGrid * quarters);
}

SpriteUnpacker::SpriteUnpacker(const std::filesystem::path& file, std::streamoff pixels_start,
                               std::vector<AtlasEntry> entries)
    : file_(file, std::ios::binary),
      pixels_start_(pixels_start),
      entries_(std::move(entries)),
      thread_([this](const std::stop_token& stop) { Work(stop); }) {}

SpriteUnpacker::~SpriteUnpacker() {
  thread_.request_stop();
  changed_.notify_all();
}

void SpriteUnpacker::Ask(int sprite, int quarters) {
  {
    const std::lock_guard lock(lock_);
    asked_.push_back({.sprite = sprite, .quarters = quarters});
  }
  changed_.notify_all();
}

std::vector<SpriteUnpacker::Unpacked> SpriteUnpacker::Take(int64_t most_bytes) {
  std::vector<Unpacked> taken;
  const std::lock_guard lock(lock_);
  while (!done_.empty() && (taken.empty() || most_bytes > 0)) {
    if (done_.front().pixels) most_bytes -= static_cast<int64_t>(done_.front().pixels->ByteCount());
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

void SpriteUnpacker::Work(const std::stop_token& stop) {
  std::unique_lock lock(lock_);
  while (changed_.wait(lock, stop, [this] { return !asked_.empty(); })) {
    Unpacked job = std::move(asked_.front());
    asked_.pop_front();
    ++busy_;
    lock.unlock();
    job.pixels = UnpackSprite(file_, pixels_start_, entries_[job.sprite], job.quarters);
    lock.lock();
    --busy_;
    done_.push_back(std::move(job));
    changed_.notify_all();
  }
}

}  // namespace engine
