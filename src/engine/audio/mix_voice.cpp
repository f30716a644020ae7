/*
 * Resamples one mono clip into a stereo block. `Follow` installs the order and `MixInto` then adds
 * the sound, so `Follow` must come first in each block. `ended_` guards every read of the samples:
 * once it is set, nothing is read until an order with a new serial arrives.
 */
#include "engine/audio/mix_voice.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr uint64_t kOne = uint64_t{1} << VoiceOrder::kFractionBits;
constexpr float kPerFraction = 1.f / kOne;
constexpr float kPerLevel = 1.f / 32768;

}  // namespace

void MixVoice::Follow(const VoiceOrder& order) {
  order_ = order;
  // With the same serial, position and gains carry on, and the next block glides to the new order.
  if (order.serial == serial_) return;
  serial_ = order.serial;
  position_ = order.start;
  gains_ = order.gains;
  // A start at or past the end, or an empty clip, ends at once, so `SampleAt` gets no index
  // outside the clip.
  ended_ = order.serial == 0 || (order.start >> VoiceOrder::kFractionBits) >= order.samples.size();
}

float MixVoice::SampleAt(uint64_t position) const {
  const size_t index = position >> VoiceOrder::kFractionBits;
  // Position 2.25 gives index 2 and weight 0.25; between samples 100 and 200 that makes 125,
  // before scaling.
  const float weight = static_cast<float>(position & (kOne - 1)) * kPerFraction;
  const float here = order_.samples[index];
  const float there = index + 1 < order_.samples.size() ? order_.samples[index + 1]
                      : order_.loop                     ? order_.samples[0]
                                                        : 0;
  return (here + (there - here) * weight) * kPerLevel;
}

bool MixVoice::Advance() {
  position_ += order_.step;
  const uint64_t length = order_.samples.size() * kOne;
  if (position_ < length) return true;
  if (!order_.loop) return false;
  // The remainder keeps the overshoot, so a loop does not drift: in a clip of 100 samples, 100.5
  // becomes 0.5.
  position_ %= length;
  return true;
}

void MixVoice::Skip(size_t frames) {
  const uint64_t length = order_.samples.size() * kOne;
  position_ += order_.step * frames;
  if (position_ < length) return;
  if (order_.loop) {
    position_ %= length;
  } else {
    ended_ = true;
  }
}

void MixVoice::MixInto(std::span<float> stereo, size_t ramp) {
  if (ended_) return;
  const StereoGains target = order_.fade ? StereoGains{} : order_.gains;
  if (gains_ == StereoGains{} && target == StereoGains{}) {
    Skip(stereo.size() / 2);
  } else {
    Play(stereo, target, std::min(ramp, stereo.size() / 2));
  }
  // The ramp is no longer than the block, so a fade has reached zero by now.
  ended_ = ended_ || order_.fade;
}

void MixVoice::Play(std::span<float> stereo, StereoGains target, size_t ramp) {
  const StereoGains from = std::exchange(gains_, target);
  const StereoGains slope =
      ramp == 0 ? StereoGains{}
                : StereoGains{(target.left - from.left) / ramp, (target.right - from.right) / ramp};
  for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
    const float sample = SampleAt(position_);
    // From 0 to 1 with a ramp of 4, the frames get 0, 0.25, 0.5, 0.75 and then exactly the target.
    const StereoGains gains =
        frame < ramp ? StereoGains{from.left + slope.left * frame, from.right + slope.right * frame} : target;
    stereo[2 * frame] += sample * gains.left;
    stereo[2 * frame + 1] += sample * gains.right;
    if (!Advance()) {
      ended_ = true;
      return;
    }
  }
}

}  // namespace engine
