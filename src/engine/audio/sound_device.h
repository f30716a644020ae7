#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

/// The loudspeaker: it asks for float stereo at `kRate` from a thread of its own, a block of about ten
/// milliseconds at a time.
class SoundDevice {
 public:
  static constexpr int kRate = 48000;
  /// Fills a block, left and right in turn. It runs on the device's thread, and must not wait or allocate.
  using Fill = std::function<void(std::span<float>)>;

  /// Throws if there is none.
  explicit SoundDevice(Fill fill);
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  void SetPaused(bool paused);

 private:
  static void Call(void* device, uint8_t* stream, int bytes);

  Fill fill_;
  uint32_t id_ = 0;
};

}  // namespace engine
