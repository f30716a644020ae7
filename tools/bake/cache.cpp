/*
 * Stores each result as one file named after its key: the number of files, then for each its path
 * and its bytes, both preceded by their length. `Find` must read in exactly the order in which
 * `Store` writes.
 */
#include "tools/bake/cache.h"

#include <fmt/format.h>

#include "tools/bake/files.h"

namespace bake {

namespace fs = std::filesystem;

Key Mix(Key key, std::string_view bytes) {
  // The old key is scrambled before the new hash is added, so the order of the mixed parts
  // matters. Overflow simply wraps.
  return (key ^ key >> 29) * 0x9E3779B97F4A7C15 + std::hash<std::string_view>()(bytes);
}

fs::path Cache::DefaultFolder() {
  constexpr const char* kName = "buttercup-hospital-bake";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / kName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / kName;
  return ".bake-cache";
}

std::optional<std::vector<File>> Cache::Find(Key key) const {
  const auto stored = ReadFile(PathOf(key));
  if (!stored) return std::nullopt;
  std::error_code ignored;
  // `Prune` goes by this time, so a use renews the entry. Failing to set it does not spoil the
  // result.
  fs::last_write_time(PathOf(key), fs::file_time_type::clock::now(), ignored);
  try {
    std::string_view rest = *stored;
    std::vector<File> files;
    for (auto count = Take<size_t>(rest); count > 0; --count) {
      // `Take` shortens `rest` before `TakeBytes` starts, so the length is gone when the bytes are
      // read.
      const fs::path path = TakeBytes(rest, Take<size_t>(rest));
      files.push_back({path, std::string(TakeBytes(rest, Take<size_t>(rest)))});
    }
    return files;
  } catch (const std::runtime_error&) {
    return std::nullopt;  // A damaged entry is baked again.
  }
}

void Cache::Store(Key key, std::span<const File> files) const {
  std::string stored;
  Put(stored, files.size());
  for (const File& file : files) {
    for (const std::string* field : {&file.path.native(), &file.bytes}) {
      Put(stored, field->size());
      stored += *field;
    }
  }
  WriteFile(PathOf(key), stored);
}

void Cache::Prune() const {
  const auto limit = fs::file_time_type::clock::now() - std::chrono::days(30);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    // A failed time query returns the earliest time, which would pass for old; hence `error` is
    // checked after the call.
    if (entry.path().extension() == ".baked" && entry.last_write_time(error) < limit && !error) {
      fs::remove(entry, error);
    }
  }
}

fs::path Cache::PathOf(Key key) const {
  return folder_ / fmt::format("{:016x}.baked", key);
}

}  // namespace bake
