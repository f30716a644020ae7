/*
 * Turns the game's channels into voice orders. `Start` gives a clip a voice and a slot; `Update`
 * rewrites the order in each used slot, swaps orders for endings with the mixdown, and frees the
 * voices that are done. A slot number means the same voice in `orders_`, `endings_` and the
 * mixdown.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

/// So many clips at full volume fit into the mix as they are.
constexpr float kUncrowded = 3;

// Negative input becomes 0, as it has no unsigned form. 1.5 samples become 1.5 times 2 to the
// 32nd.
uint64_t Fixed(double samples) {
  return static_cast<uint64_t>(
      std::llround(std::max(samples, 0.) * (uint64_t{1} << VoiceOrder::kFractionBits)));
}

}  // namespace

// Owns the samples that orders point into, so it must outlive each order that can still be played.
class Mixer::Buffer {
 public:
  explicit Buffer(AudioClip::Samples samples) : samples_(std::move(samples)) {}

  std::span<const int16_t> Mono() const { return samples_.mono; }
  int Rate() const { return samples_.rate; }
  size_t Bytes() const { return std::span(samples_.mono).size_bytes(); }

 private:
  const AudioClip::Samples samples_;
};

/// The game's side of a channel, which outlives the player's until the mix has let it fall silent.
class Mixer::Voice {
 public:
  Voice(std::shared_ptr<MixChannel> channel, std::shared_ptr<Buffer> buffer, float from_seconds, size_t slot)
      : channel_(std::move(channel)), buffer_(std::move(buffer)), from_seconds_(from_seconds), slot_(slot) {}

  float Volume() const { return channel_->settings.volume; }
  size_t Slot() const { return slot_; }

  /// False once there is nothing more to hear.
  bool Update(VoiceOrder& order, uint64_t ended, uint64_t next_serial, float gain) {
    // Only this voice still holds the channel, so the player has let go. The voice stays until the
    // mixdown reports its serial as ended; if it never got a serial, it goes unheard.
    if (channel_.use_count() == 1) {
      order.fade = !channel_->rings_out;
      return order.serial != 0 && ended != order.serial;
    }
    const MixSettings& settings = channel_->settings;
    const StereoGains pan = PanGains(settings.pan);
    order.gains = {pan.left * settings.volume * gain, pan.right * settings.volume * gain};
    // A 24000 Hz clip at pitch 1 moves half a sample for each frame of a 48000 Hz mix.
    order.step = Fixed(settings.pitch * buffer_->Rate() / Mixer::kRecordingRate);
    order.loop = settings.loop;
    // Serial 0 marks a fresh slot, so the clip and its start are set just once.
    if (order.serial == 0) {
      order.serial = next_serial;
      order.samples = buffer_->Mono();
      order.start = Fixed(from_seconds_ * buffer_->Rate());
    }
    return true;
  }

 private:
  std::shared_ptr<MixChannel> channel_;
  std::shared_ptr<Buffer> buffer_;
  float from_seconds_;
  size_t slot_;
};

Mixer::Mixer(Output output) : mixdown_(std::make_unique<Mixdown>(kRecordingRate)) {
  if (output == Output::Speaker) {
    device_ = std::make_unique<SoundDevice>(
        [mixdown = mixdown_.get()](std::span<float> block) { mixdown->Mix(block); });
  }
}

Mixer::~Mixer() = default;

std::shared_ptr<MixChannel> Mixer::Start(const AudioClip& clip, float from_seconds) {
  auto channel = std::make_shared<MixChannel>();
  // When all slots are taken, the caller still gets a channel, but no voice reads it.
  if (voices_.size() < Mixdown::kVoices) {
    voices_.push_back(std::make_unique<Voice>(channel, BufferOf(clip), from_seconds, FreeSlot()));
  }
  return channel;
}

// Needs a free slot: with all taken it would return `kVoices`, one past the last.
size_t Mixer::FreeSlot() const {
  std::array<bool, Mixdown::kVoices> taken{};
  for (const auto& voice : voices_) taken[voice->Slot()] = true;
  return std::ranges::find(taken, false) - taken.begin();
}

void Mixer::Update(float volume) {
  // The limiter flattens peaks when it is driven hard, so a crowd is turned down before it gets there.
  float crowd = 0;
  for (const auto& voice : voices_) crowd += voice->Volume();
  // Three clips at full volume leave the gain alone; twelve give a crowd of 4 and halve it.
  const float gain = volume / std::sqrt(std::max(1.f, crowd / kUncrowded));

  const size_t ended = std::erase_if(voices_, [&](const auto& voice) {
    VoiceOrder& order = orders_[voice->Slot()];
    const bool sounding = voice->Update(order, endings_[voice->Slot()], last_serial_ + 1, gain);
    // The serial is used up only if a voice took it, so an old ending in a reused slot cannot
    // match a new clip.
    if (order.serial > last_serial_) last_serial_ = order.serial;
    if (!sounding) order = {};
    return !sounding;
  });
  mixdown_->Exchange(orders_, endings_);
  // Pruning waits until the exchange has replaced the orders that pointed into these samples.
  if (ended > 0 && CachedBytes() > kCacheBytes) {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

void Mixer::SetPaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

void Mixer::Record(std::span<float> samples) {
  mixdown_->Mix(samples);
}

size_t Mixer::CachedBytes() const {
  size_t bytes = 0;
  for (const auto& [name, buffer] : cache_) bytes += buffer->Bytes();
  return bytes;
}

std::shared_ptr<Mixer::Buffer> Mixer::BufferOf(const AudioClip& clip) {
  if (const auto cached = cache_.find(clip.Name()); cached != cache_.end()) return cached->second;
  // The right side runs first, so a throwing `ReadSamples` leaves no empty entry behind.
  return cache_[clip.Name()] = std::make_shared<Buffer>(clip.ReadSamples());
}

}  // namespace engine
