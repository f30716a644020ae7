/*
 * Places the app's folders by the XDG environment variables, and reads and writes whole files
 * through a descriptor that turns failed calls into exceptions. A write goes to a draft beside the
 * target, is flushed to disk and only then renamed over it.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <optional>

#include "engine/base/app_wide.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

struct ChosenFolder {
  std::optional<fs::path> path;
};

fs::path XdgFolder(const char* variable, const char* below_home) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  // A relative or empty value counts as unset. With no XDG_CACHE_HOME and HOME=/home/me, the cache
  // is /home/me/.cache/buttercup-hospital.
  const fs::path base =
      chosen && chosen[0] == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / below_home;
  return base / "buttercup-hospital";
}

/// An open file whose every failure is thrown.
class File {
 public:
  File(const fs::path& path, int flags)
      : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    // Throwing here skips the destructor, so a failed open is not closed.
    Checked(descriptor_, "open");
  }
  ~File() { close(descriptor_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::string ReadAll() {
    std::string bytes;
    char block[16384];
    while (const size_t count = Checked(TEMP_FAILURE_RETRY(read(descriptor_, block, sizeof block)), "read")) {
      bytes.append(block, count);
    }
    return bytes;
  }

  void WriteDurably(std::string_view bytes) {
    // `write` may take only part of the bytes; the rest goes round again.
    while (!bytes.empty()) {
      bytes.remove_prefix(
          Checked(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size())), "write"));
    }
    // Must come before the rename in `Write`, or a power cut could leave the new name on missing
    // bytes.
    Checked(fsync(descriptor_), "write");
  }

 private:
  size_t Checked(ssize_t result, const char* verb) const {
    if (result >= 0) return result;
    // Saved first, since formatting the message may change `errno`.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", verb, path_.string()));
  }

  fs::path path_;
  int descriptor_;
};

}  // namespace

fs::path PersistentFolder() {
  return AppWide<ChosenFolder>().path.value_or(XdgFolder("XDG_DATA_HOME", ".local/share"));
}

void SetPersistentFolder(const fs::path& folder) {
  // Made absolute now, so that a later change of working directory does not move it.
  AppWide<ChosenFolder>().path = fs::absolute(folder);
}

fs::path ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

fs::path CacheFolder() {
  return XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Read(const fs::path& path) {
  return File(path, O_RDONLY).ReadAll();
}

void Write(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Named after the process, so that two copies of the app never write into one draft.
  const fs::path draft = fmt::format("{}.{}.draft", path.string(), getpid());
  try {
    File(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteDurably(bytes);
    // The temporary `File` is closed by now. The draft lies in the target's own folder, as a
    // rename cannot cross file systems.
    fs::rename(draft, path);
  } catch (...) {
    unlink(draft.c_str());
    throw;
  }
}

}  // namespace engine::Files
