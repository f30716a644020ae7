/*
 * Mixes a block in a fixed order: take orders if the lock is free, clear the buffer, let each
 * voice add itself, then limit the sum.
 */
#include "engine/audio/mixdown.h"

#include <algorithm>

namespace engine {
namespace {

/// A change of gain takes a block, but no longer than this.
constexpr size_t kLongestRamp = 2048;

}  // namespace

void Mixdown::Exchange(const Orders& orders, Endings& endings) {
  const std::scoped_lock locked(lock_);
  orders_ = orders;
  endings = endings_;
}

void Mixdown::Mix(std::span<float> stereo) {
  TakeOrders();
  std::ranges::fill(stereo, 0.f);
  for (MixVoice& voice : voices_) voice.MixInto(stereo, std::min(stereo.size() / 2, kLongestRamp));
  limiter_.Process(stereo);
}

void Mixdown::TakeOrders() {
  const std::unique_lock locked(lock_, std::try_to_lock);
  if (!locked) return;
  for (size_t i = 0; i < kVoices; ++i) {
    // This comes before `Follow`, which may replace the serial and would lose the ending.
    if (voices_[i].Ended()) endings_[i] = voices_[i].Serial();
    voices_[i].Follow(orders_[i]);
  }
}

}  // namespace engine
