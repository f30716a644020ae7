#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A baked sound. It is only a name until something asks for its length or plays it, so a scene can name
/// hundreds.
class AudioClip {
 public:
  struct Samples {
    int rate;
    std::vector<int16_t> mono;
  };

  /// By its name below content/sounds; null if there is none.
  static AudioClipPtr Load(std::string_view name);

  AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

  const std::string& Name() const { return name_; }
  /// Seconds. Like `ReadSamples`, it throws if the file is damaged.
  float Length() const;
  Samples ReadSamples() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  mutable float length_ = 0;
};

}  // namespace engine
