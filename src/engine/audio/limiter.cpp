#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Each of the two smoothings that the gain rises through has this time constant, so that it starts slowly
/// and is nearly back after 0.4 s.
constexpr double kReleaseSeconds = 0.09;

}  // namespace

// The gain for a frame coming out is the mean of the last `ramp_` held needs. Each of those is the lowest
// need of `sight_` frames that take in the one coming out, so the mean is no more than that frame needs.
Limiter::Limiter(int rate)
    : late_(rate / 1000),
      sight_(2 * late_),
      ramp_(late_ / 2),
      release_(static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * rate)))),
      delayed_(2 * late_),
      needs_(sight_),
      held_ring_(ramp_, 1.f),
      sum_(static_cast<double>(ramp_)) {}

void Limiter::Process(std::span<float> stereo) {
  float peak = 0;
  for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
  if (peak <= kCeiling && AtRest()) return Delay(stereo);
  for (size_t i = 0; i < stereo.size(); i += 2) {
    const float gain = GainFor(std::max(std::abs(stereo[i]), std::abs(stereo[i + 1])));
    stereo[i] = std::exchange(delayed_[cursor_], stereo[i]) * gain;
    stereo[i + 1] = std::exchange(delayed_[cursor_ + 1], stereo[i + 1]) * gain;
    cursor_ = (cursor_ + 2) % delayed_.size();
  }
}

void Limiter::Delay(std::span<float> stereo) {
  for (float& sample : stereo) {
    sample = std::exchange(delayed_[cursor_], sample);
    cursor_ = (cursor_ + 1) % delayed_.size();
  }
  frame_ += stereo.size() / 2;
}

float Limiter::GainFor(float peak) {
  See(peak);
  const float held = Hold();
  sum_ += held - std::exchange(held_ring_[held_cursor_], held);
  held_cursor_ = (held_cursor_ + 1) % ramp_;
  ++frame_;
  if (needs_count_ == 0 && held_ == 1 && std::abs(sum_ - ramp_) < 1e-4) sum_ = static_cast<double>(ramp_);
  return static_cast<float>(sum_ / ramp_);
}

void Limiter::See(float peak) {
  const auto at = [&](size_t n) -> Need& { return needs_[(first_need_ + n) % needs_.size()]; };
  if (needs_count_ > 0 && at(0).frame + sight_ <= frame_) {
    first_need_ = (first_need_ + 1) % needs_.size();
    --needs_count_;
  }
  if (peak <= kCeiling) return;
  const float gain = kCeiling / peak;
  while (needs_count_ > 0 && at(needs_count_ - 1).gain >= gain) --needs_count_;
  at(needs_count_++) = {frame_, gain};
}

float Limiter::Hold() {
  const float lowest = needs_count_ == 0 ? 1 : needs_[first_need_].gain;
  if (lowest <= held_) {
    held_ = rising_ = lowest;
  } else {
    rising_ += (lowest - rising_) * release_;
    held_ = std::min(held_ + (rising_ - held_) * release_, lowest);
    if (lowest - held_ < 1e-5f) held_ = rising_ = lowest;
  }
  return held_;
}

}  // namespace engine
