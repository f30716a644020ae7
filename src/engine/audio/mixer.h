#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// How one playing clip sounds.
struct MixSettings {
  float volume = 1;
  float pitch = 1;
  float pan = 0;  ///< From -1, left, to 1, right.
  bool loop = false;

  bool operator==(const MixSettings&) const = default;
};

/// One clip in the mix. When its player lets go of it, it fades out within a few milliseconds.
struct MixChannel {
  MixSettings settings;
  /// Lets the clip end by itself instead: the loudspeaker runs a little behind the game.
  bool rings_out = false;
};

/// Mixes clips for the loudspeaker, and holds the sum back where it would clip. It only makes the noise: what
/// is playing, and how far it has come, is the business of `AudioSource`.
class Mixer {
 public:
  enum class Output { Speaker, Recording };
  static constexpr int kRecordingRate = 48000;
  /// Samples that nothing is playing are dropped once there are more than this.
  static constexpr size_t kCacheBytes = 4 << 20;

  /// Throws if there is no such device.
  explicit Mixer(Output output);
  ~Mixer();

  /// The clip is heard from the next `Update` on, unless there are too many already.
  std::shared_ptr<MixChannel> Start(const AudioClip& clip, float from_seconds);
  /// Passes on what has changed in the channels.
  void Update(float volume);
  void SetPaused(bool paused);

  /// The next samples of a recording, left and right in turn.
  void Record(std::span<float> samples);
  size_t CachedBytes() const;

 private:
  class Device;
  class Buffer;
  class Voice;

  std::shared_ptr<Buffer> BufferOf(const AudioClip& clip);

  std::unique_ptr<Device> device_;
  std::map<std::string, std::shared_ptr<Buffer>> cache_;
  std::vector<std::unique_ptr<Voice>> voices_;
  float gain_ = 1;
};

}  // namespace engine
