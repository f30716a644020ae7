#pragma once

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "tools/bake/step.h"

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way. Whoever reads the file meanwhile sees all of the old one or all of the new.
/// Unlike the app's own files these can be made again, so this does not wait for the disk.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The files below `folder` that are not hidden, sorted and relative to it.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// Appends the bytes of a plain value.
template <class T>
void Put(std::string& bytes, const T& value) {
  static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// Takes bytes off the front, and throws if there are too few.
std::string_view TakeBytes(std::string_view& bytes, size_t count);

/// Takes a value that `Put` wrote off the front.
template <class T>
T Take(std::string_view& bytes) {
  T value;
  std::memcpy(static_cast<void*>(&value), TakeBytes(bytes, sizeof(T)).data(), sizeof(T));
  return value;
}

}  // namespace bake
