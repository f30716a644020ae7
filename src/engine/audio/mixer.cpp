#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr int kMostVoices = 96;
/// So many clips at full volume fit into the mix as they are.
constexpr float kUncrowded = 3;

}  // namespace

class Mixer::Device {
 public:
  explicit Device(Output output)
      : handle_(output == Output::Speaker ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr),
                alcCloseDevice) {
    // No clip goes through an effect, and every voice that the device sets aside keeps room for its sends.
    std::vector<ALCint> attributes = {
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,    ALC_HRTF_SOFT,           ALC_FALSE,
        ALC_MONO_SOURCES,        kMostVoices, ALC_MAX_AUXILIARY_SENDS, 0};
    if (output == Output::Recording) {
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, kRecordingRate});
    }
    attributes.push_back(0);
    if (handle_) context_ = alcCreateContext(Handle(), attributes.data());
    if (!context_) throw std::runtime_error("There is no sound device");
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
  }

  ~Device() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }

  ALCdevice* Handle() const { return handle_.get(); }

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle_;
  ALCcontext* context_ = nullptr;
};

class Mixer::Buffer {
 public:
  explicit Buffer(const AudioClip::Samples& samples) : bytes(std::span(samples.mono).size_bytes()) {
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_MONO16, samples.mono.data(), bytes, samples.rate);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name); }

  ALuint name = 0;
  const size_t bytes;
};

/// The device's side of a channel, which outlives the player's until it has fallen silent.
class Mixer::Voice {
 public:
  Voice(std::shared_ptr<MixChannel> channel, std::shared_ptr<Buffer> buffer, float from_seconds)
      : channel_(std::move(channel)), buffer_(std::move(buffer)) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, buffer_->name);
    alSourcef(source_, AL_SEC_OFFSET, from_seconds);
  }
  Voice(const Voice&) = delete;
  ~Voice() { alDeleteSources(1, &source_); }

  float Volume() const { return channel_->settings.volume; }

  /// False once there is nothing more to hear.
  bool Update() {
    if (channel_.use_count() == 1) return applied_ && (channel_->rings_out ? IsPlaying() : FadeOut());
    if (applied_ == channel_->settings) return true;
    Apply(channel_->settings);
    if (!std::exchange(applied_, channel_->settings)) alSourcePlay(source_);
    return true;
  }

 private:
  ALint Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  bool IsPlaying() const { return Ask(AL_SOURCE_STATE) == AL_PLAYING; }

  void Apply(const MixSettings& settings) {
    alSourcef(source_, AL_GAIN, settings.volume);
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop);
    const float angle = settings.pan * kPi / 2;
    alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  }

  /// Stopping would click. The device ramps to a new gain as it mixes its next block, so wait for that.
  bool FadeOut() {
    if (!muted_at_) {
      alSourcef(source_, AL_GAIN, 0);
      alSourcef(source_, AL_PITCH, std::max(applied_->pitch, 0.1f));
      muted_at_ = Ask(AL_SAMPLE_OFFSET);
    }
    return IsPlaying() && Ask(AL_SAMPLE_OFFSET) == muted_at_;
  }

  std::shared_ptr<MixChannel> channel_;
  std::shared_ptr<Buffer> buffer_;
  ALuint source_ = 0;
  std::optional<MixSettings> applied_;
  std::optional<ALint> muted_at_;
};

Mixer::Mixer(Output output) : device_(std::make_unique<Device>(output)) {}

Mixer::~Mixer() = default;

std::shared_ptr<MixChannel> Mixer::Start(const AudioClip& clip, float from_seconds) {
  auto channel = std::make_shared<MixChannel>();
  if (voices_.size() < kMostVoices) {
    voices_.push_back(std::make_unique<Voice>(channel, BufferOf(clip), from_seconds));
  }
  return channel;
}

void Mixer::Update(float volume) {
  // The device's limiter flattens peaks when it is driven hard, so a crowd is turned down before it gets
  // there.
  float crowd = 0;
  for (const auto& voice : voices_) crowd += voice->Volume();
  const float gain = volume / std::sqrt(std::max(1.f, crowd / kUncrowded));
  if (std::exchange(gain_, gain) != gain) alListenerf(AL_GAIN, gain);

  const size_t ended = std::erase_if(voices_, [](const auto& voice) { return !voice->Update(); });
  if (ended > 0 && CachedBytes() > kCacheBytes) {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

void Mixer::SetPaused(bool paused) {
  paused ? alcDevicePauseSOFT(device_->Handle()) : alcDeviceResumeSOFT(device_->Handle());
}

void Mixer::Record(std::span<float> samples) {
  alcRenderSamplesSOFT(device_->Handle(), samples.data(), samples.size() / 2);
}

size_t Mixer::CachedBytes() const {
  size_t bytes = 0;
  for (const auto& [name, buffer] : cache_) bytes += buffer->bytes;
  return bytes;
}

std::shared_ptr<Mixer::Buffer> Mixer::BufferOf(const AudioClip& clip) {
  if (const auto cached = cache_.find(clip.Name()); cached != cache_.end()) return cached->second;
  return cache_[clip.Name()] = std::make_shared<Buffer>(clip.ReadSamples());
}

}  // namespace engine
