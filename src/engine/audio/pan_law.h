#pragma once

namespace engine {

/// How loud one sound is in each loudspeaker.
struct StereoGains {
  float left = 0, right = 0;

  bool operator==(const StereoGains&) const = default;
};

/// From -1, all left, to 1, all right. In the middle each side is 4.5 dB down, and from a little past halfway
/// a sound is heard from one side alone.
StereoGains PanGains(float pan);

}  // namespace engine
