#include "engine/platform/http_mounts.h"

#include <algorithm>
#include <map>

#include "engine/base/app_wide.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

struct Mounts {
  /// In falling order, so that a longer prefix is met before the shorter one that it starts with.
  std::map<std::string, std::filesystem::path, std::greater<>> folders;
};

}  // namespace

void Http::Mount(std::string prefix, std::filesystem::path folder) {
  if (!prefix.ends_with('/')) prefix += '/';
  AppWide<Mounts>().folders[prefix] = std::move(folder);
}

std::optional<std::filesystem::path> MountedFile(const std::string& url) {
  const std::string address = url.substr(0, url.find_first_of("?#"));
  for (const auto& [prefix, folder] : AppWide<Mounts>().folders) {
    if (!address.starts_with(prefix)) continue;
    const std::filesystem::path rest = address.substr(prefix.size());
    const bool escapes = rest.is_absolute() || std::count(rest.begin(), rest.end(), "..") > 0;
    return escapes ? std::filesystem::path() : folder / rest;
  }
  return std::nullopt;
}

}  // namespace engine
