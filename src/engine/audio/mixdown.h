#pragma once

#include <array>
#include <mutex>
#include <span>

#include "engine/audio/limiter.h"
#include "engine/audio/mix_voice.h"

namespace engine {

/// The mixing thread's side of the mixer. Orders for every voice pass to it, and which of them have ended
/// passes back, in one copy under a lock. It takes the lock only to copy, and never waits for it: when the
/// game has it, the block is mixed on the orders of the one before.
class Mixdown {
 public:
  static constexpr size_t kVoices = 96;
  using Orders = std::array<VoiceOrder, kVoices>;
  /// For each voice, the serial of the last clip that it ended.
  using Endings = std::array<uint64_t, kVoices>;

  explicit Mixdown(int rate) : limiter_(rate) {}

  /// For the game: hands over the orders and takes the endings.
  void Exchange(const Orders& orders, Endings& endings);
  /// Mixes the next block, left and right in turn.
  void Mix(std::span<float> stereo);

 private:
  void TakeOrders();

  std::mutex lock_;
  Orders orders_;
  Endings endings_{};

  std::array<MixVoice, kVoices> voices_;
  Limiter limiter_;
};

}  // namespace engine
