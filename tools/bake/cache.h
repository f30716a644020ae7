#pragma once

#include <optional>

#include "tools/bake/step.h"

namespace bake {

/// Stands for everything that went into a result.
using Key = size_t;

Key Mix(Key key, std::string_view bytes);

/// Earlier results, by key. Every build folder and checkout may share one, and it may be deleted at any time.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The folder in the user's cache.
  static std::filesystem::path DefaultFolder();

  std::optional<std::vector<File>> Find(Key key) const;
  void Store(Key key, std::span<const File> files) const;
  /// Forgets what has not been asked for in a month.
  void Prune() const;

 private:
  std::filesystem::path PathOf(Key key) const;

  std::filesystem::path folder_;
};

}  // namespace bake
