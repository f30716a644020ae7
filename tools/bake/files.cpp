/*
 * Reads, replaces and lists files for the bake, and takes stored values apart again.
 */
#include "tools/bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/files.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  return engine::Files::Exists(path) ? std::optional(engine::Files::Read(path)) : std::nullopt;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The draft lies in the target's folder because a rename is atomic only within one file system.
  // The thread's id keeps parallel writers apart.
  const fs::path draft = path.parent_path() / fmt::format(".draft{}", gettid());
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so the check below also catches a disk that fills up at the end.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path.string());
  fs::rename(draft, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directory order is unspecified, and cache keys are mixed in the order of this list.
  std::ranges::sort(files);
  return files;
}

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw std::runtime_error("A baked file is cut short");
  const std::string_view front = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return front;
}

}  // namespace bake
