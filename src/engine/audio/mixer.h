#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/mixdown.h"
#include "engine/audio/sound_device.h"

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
/// is playing, and how far it has come, is the business of `AudioSource`. The game tells it of changes once a
/// frame, and the loudspeaker's thread mixes them in.
class Mixer {
 public:
  enum class Output { Speaker, Recording };
  static constexpr int kRecordingRate = SoundDevice::kRate;
  /// Samples that nothing is playing are dropped once there are more than this.
  static constexpr size_t kCacheBytes = 4 << 20;

  /// Throws if there is no such device.
  explicit Mixer(Output output);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// The clip is heard from the next `Update` on, unless there are too many already.
  std::shared_ptr<MixChannel> Start(const AudioClip& clip, float from_seconds);
  /// Passes on what has changed in the channels.
  void Update(float volume);
  void SetPaused(bool paused);

  /// The next samples of a recording, left and right in turn, mixed on the caller's thread.
  void Record(std::span<float> samples);
  size_t CachedBytes() const;

 private:
  class Buffer;
  class Voice;

  std::shared_ptr<Buffer> BufferOf(const AudioClip& clip);
  size_t FreeSlot() const;

  std::map<std::string, std::shared_ptr<Buffer>> cache_;
  std::vector<std::unique_ptr<Voice>> voices_;
  Mixdown::Orders orders_;
  Mixdown::Endings endings_{};
  uint64_t last_serial_ = 0;
  /// Before the device, which calls on it until it closes.
  std::unique_ptr<Mixdown> mixdown_;
  std::unique_ptr<SoundDevice> device_;
};

}  // namespace engine
