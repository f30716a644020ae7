/*
 * Finds sounds by name, sharing one clip among all who load the same name, and opens a file only
 * for its length or samples.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>
#include <sndfile.hh>

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

struct LoadedClips {
  std::map<std::string, AudioClipPtr, std::less<>> by_name;
};

SndfileHandle Open(const std::filesystem::path& path) {
  SndfileHandle file(path);
  // Refusing empty files keeps lengths above 0, so that 0 can stand for a length not read yet.
  if (file.error() || file.channels() != 1 || file.frames() == 0) {
    throw std::runtime_error(path.string() + " is not a mono sound");
  }
  return file;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
  auto& clips = AppWide<LoadedClips>().by_name;
  if (const auto known = clips.find(name); known != clips.end()) return known->second;
  const auto file = Resources::Locate(fmt::format("sounds/{}.wav", name));
  // A miss is not remembered, so the next call looks for the file again.
  if (!file) return nullptr;
  return clips[std::string(name)] = std::make_shared<AudioClip>(std::string(name), *file);
}

float AudioClip::Length() const {
  if (length_ == 0) {
    const SndfileHandle file = Open(file_);
    length_ = static_cast<float>(file.frames()) / file.samplerate();
  }
  return length_;
}

AudioClip::Samples AudioClip::ReadSamples() const {
  SndfileHandle file = Open(file_);
  // With one channel a frame is one sample, so the frame count is also the buffer's size.
  Samples samples{file.samplerate(), std::vector<int16_t>(file.frames())};
  file.read(samples.mono.data(), file.frames());
  return samples;
}

}  // namespace engine
