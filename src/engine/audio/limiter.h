#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Holds a stereo mix below full scale without clipping it. It looks a millisecond ahead, so that the gain is
/// already down, over half a millisecond, when a peak comes out; it holds it there for a millisecond after,
/// and lets go over a few tenths of a second. Everything comes out that millisecond late, and what is quiet
/// enough comes out as it went in.
class Limiter {
 public:
  static constexpr float kCeiling = 0.999f;

  explicit Limiter(int rate);

  /// Left and right in turn, in place.
  void Process(std::span<float> stereo);

 private:
  /// The gain that a frame in sight needs.
  struct Need {
    size_t frame;
    float gain;
  };

  bool AtRest() const { return needs_count_ == 0 && held_ == 1 && sum_ == ramp_; }
  void Delay(std::span<float> stereo);
  /// Takes in the next frame's peak and gives the gain for the frame that comes out.
  float GainFor(float peak);
  void See(float peak);
  float Hold();

  /// How many frames late everything comes out, for how many the lowest need holds the gain, and over how
  /// many the gain comes down.
  const size_t late_, sight_, ramp_;
  const float release_;
  std::vector<float> delayed_;
  size_t cursor_ = 0;
  size_t frame_ = 0;
  /// The lowest gain needed in sight and the later ones that will be lowest when it has gone, in a ring.
  std::vector<Need> needs_;
  size_t first_need_ = 0, needs_count_ = 0;
  /// The lowest need, let go slowly, and its last `ramp_` values, whose mean is the gain.
  float held_ = 1, rising_ = 1;
  std::vector<float> held_ring_;
  size_t held_cursor_ = 0;
  double sum_;
};

}  // namespace engine
