#include "engine/audio/pan_law.h"

#include <array>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

struct SideGains {
  float away, toward;
};

/// From the middle outwards, every twentieth of the way: the law of a sound placed on a circle round the
/// listener at a quarter turn for each unit of pan, as a pair of loudspeakers in front of them hears it.
constexpr float kStep = 0.05f;
constexpr std::array<SideGains, 15> kLaw = {{
    {0.595662f, 0.595662f},
    {0.536230f, 0.653768f},
    {0.476296f, 0.709742f},
    {0.416691f, 0.762808f},
    {0.358240f, 0.812231f},
    {0.301755f, 0.857325f},
    {0.248018f, 0.897466f},
    {0.197774f, 0.932097f},
    {0.151720f, 0.960737f},
    {0.110495f, 0.982991f},
    {0.074669f, 0.998548f},
    {0.044739f, 1},
    {0.021121f, 1},
    {0.004141f, 1},
    {0, 1},
}};

SideGains SidesAt(float distance) {
  const float place = std::min(distance / kStep, float{kLaw.size() - 1});
  const size_t below = std::min(static_cast<size_t>(place), kLaw.size() - 2);
  const float t = place - below;
  return {Lerp(kLaw[below].away, kLaw[below + 1].away, t),
          Lerp(kLaw[below].toward, kLaw[below + 1].toward, t)};
}

}  // namespace

StereoGains PanGains(float pan) {
  const SideGains sides = SidesAt(std::abs(Clamp(pan, -1, 1)));
  return pan < 0 ? StereoGains{sides.toward, sides.away} : StereoGains{sides.away, sides.toward};
}

}  // namespace engine
