#pragma once

#include <filesystem>
#include <functional>
#include "engine/render/sprite.h"
#include "providers/ads/ad_script.h"

namespace providers {

/// One ad of a desktop network: the pictures of the folder "<network>.creatives" in turn, shown in a labelled
/// overlay that can be closed at any time.
class FolderAd {
 public:
  enum class Fill { Ready, NoFill, Failed };

  /// What a showing reports. Only a rewarded ad has `rewarded`.
  struct Audience {
    std::function<void()> opened, closed, rewarded;
  };

  /// `network` is the name of its settings.
  explicit FolderAd(std::string network) : network_(std::move(network)), script_(network_) {}

  std::vector<std::filesystem::path> Creatives() const;

  Task<Fill> Load();
  bool IsLoaded() const { return picture_ != nullptr; }
  /// The file name of the creative that was loaded last.
  const std::string& Name() const { return name_; }
  /// Uses the loaded ad up.
  Task<> Show(Audience audience);

 private:
  std::string network_;
  AdScript script_;
  size_t loads_ = 0;
  SpritePtr picture_;
  std::string name_;
};

}  // namespace providers
