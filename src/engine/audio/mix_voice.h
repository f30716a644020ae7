#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/pan_law.h"

namespace engine {

/// What the game asks of one voice. The mixing thread takes a copy as each block begins.
struct VoiceOrder {
  /// Positions and steps in clip samples, with this many bits after the point.
  static constexpr int kFractionBits = 32;

  /// A new one starts the voice afresh; 0 is a voice that is not playing.
  uint64_t serial = 0;
  /// Mono, and held by the game for as long as the voice plays.
  std::span<const int16_t> samples;
  uint64_t start = 0;
  /// How far each sample of the mix moves in the clip: its rate over the mix's, times the pitch.
  uint64_t step = 0;
  /// Everything that scales the clip, in each loudspeaker.
  StereoGains gains;
  bool loop = false;
  /// Falls silent over the next block, and ends.
  bool fade = false;
};

/// The mixing thread's side of one voice: it reads its clip from a position in fixed point, between samples
/// in a straight line, and moves to new gains over a block so that no change clicks. A voice begins at its
/// gains.
class MixVoice {
 public:
  /// Either begins the ordered clip or passes on the changes.
  void Follow(const VoiceOrder& order);
  /// Adds the next frames to left and right in turn, reaching the ordered gains after the first `ramp`.
  void MixInto(std::span<float> stereo, size_t ramp);

  uint64_t Serial() const { return serial_; }
  /// True once a clip has played to its end or faded out; the voice then stays silent.
  bool Ended() const { return ended_; }

 private:
  float SampleAt(uint64_t position) const;
  /// Moves on by one step, wrapping round a loop. False at the end of the clip.
  bool Advance();
  /// Moves on without a sound.
  void Skip(size_t frames);
  void Play(std::span<float> stereo, StereoGains target, size_t ramp);

  VoiceOrder order_;
  uint64_t serial_ = 0;
  uint64_t position_ = 0;
  StereoGains gains_;
  bool ended_ = true;
};

}  // namespace engine
