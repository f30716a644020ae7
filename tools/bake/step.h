#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// A file of the content, or of the baked content.
struct File {
  std::filesystem::path path;  ///< From the top of its tree, such as "art/food/fruit.svg".
  std::string bytes;
};

/// One kind of baking. Its functions run on several threads at once, and report a fault in the content by
/// throwing; the message should begin with the file and the line.
struct Step {
  /// It takes the files below this folder that have this extension. An empty one matches all.
  std::string folder, extension;
  /// The files and folders, from the project's top, that shape its results besides the source file: its code,
  /// and any content that it shares between sources. A change in them bakes everything of this step again.
  std::vector<std::string> depends_on;
  std::function<std::vector<File>(const File& source)> bake;
  /// If set, the results of `bake` are only parts, and this joins all of them into the files to write. It is
  /// also given the content files below the folders of `join_reads`, which shape only the joining.
  std::vector<File> (*join)(std::span<const File> parts, std::span<const File> read) = nullptr;
  std::vector<std::string> join_reads;
};

/// The app's steps. A file goes to the first that takes it.
std::vector<Step> AllSteps(const std::filesystem::path& content);

}  // namespace bake
