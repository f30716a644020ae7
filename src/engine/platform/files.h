#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Files {

/// Where the app keeps what outlives a run: "buttercup-hospital" in the XDG data directory unless told
/// otherwise. It is made by the first write.
std::filesystem::path PersistentFolder();
void SetPersistentFolder(const std::filesystem::path& folder);

/// "buttercup-hospital" in the XDG config directory.
std::filesystem::path ConfigFolder();

/// "buttercup-hospital" in the XDG cache directory: what only saves a later run some work, and may be deleted
/// at any time.
std::filesystem::path CacheFolder();

/// Whether there is a regular file there.
bool Exists(const std::filesystem::path& path);

/// The file's bytes. Throws a `std::system_error` that names the file.
std::string Read(const std::filesystem::path& path);

/// Makes the missing folders and replaces the file in one step: a kill at any moment leaves the old bytes or
/// the new ones. Throws a `std::system_error` that names the file.
void Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::Files
