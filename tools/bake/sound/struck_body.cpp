#include "tools/bake/sound/struck_body.h"

#include <array>
#include <cmath>
#include <complex>

#include "tools/bake/sound/filter.h"
#include "tools/bake/sound/oscillators.h"

namespace bake::sound {
namespace {

struct Body {
  float pitch;                 ///< Hz of the lowest mode.
  float ring;                  ///< Seconds until it has died away.
  std::array<float, 6> modes;  ///< Frequencies as multiples of the pitch; 0 where there are fewer.
  float brightness;            ///< Each mode's level, as a part of the one before.
  float damping;               ///< How much sooner high modes die: 0 for not at all.
  float contact;               ///< Level of the contact's noise.
};

/// In the order of `Material`.
constexpr Body kBodies[] = {
    {520, 0.16f, {1, 1.58f, 2.57f, 4.1f, 5.9f}, 0.55f, 0.7f, 0.5f},
    {780, 0.09f, {1, 1.42f, 2.14f, 2.93f, 3.8f, 5.1f}, 0.72f, 0.4f, 0.8f},
    {1050, 0.2f, {1, 1.71f, 2.39f, 3.52f}, 0.6f, 0.6f, 0.4f},
    {1150, 0.08f, {1, 2.76f, 5.4f}, 0.5f, 0.5f, 0.6f},
    {210, 0.24f, {1, 1.59f, 2.14f, 2.65f, 3.16f}, 0.5f, 0.3f, 0.1f},
    {170, 0.14f, {1, 1.5f, 2.1f}, 0.55f, 0.8f, 0.9f},
    {430, 0.4f, {1, 1.47f, 2.09f, 2.56f, 3.39f, 4.72f}, 0.85f, 0.3f, 0.5f},
    {1240, 0.55f, {1, 1.006f, 1.73f, 2.76f, 3.93f, 5.4f}, 0.7f, 0.45f, 0.3f},
    {1950, 0.5f, {1, 2.32f, 4.25f, 6.63f}, 0.4f, 0.6f, 0.15f},
    {1047, 1.3f, {1, 1.003f, 2, 3.01f, 4.18f, 5.43f}, 0.55f, 0.8f, 0.05f},
    {523, 0.5f, {1, 4, 9.9f}, 0.28f, 0.9f, 0.12f},
    {1900, 0.03f, {1, 1.6f, 2.3f}, 0.7f, 0.3f, 1.2f},
};

constexpr float kHighestMode = 12000;
/// A mode falls by this many nepers, about 52 dB, over the ring.
constexpr double kFall = 6;

const Body& BodyOf(Material material) {
  return kBodies[static_cast<size_t>(material)];
}

void AddMode(Signal& signal, float frequency, float level, double fall) {
  const auto step = std::polar(std::exp(-fall / signal.size()), kTurn * frequency / kRate);
  std::complex<double> swing = level;
  for (float& sample : signal) {
    sample += swing.imag();
    swing *= step;
  }
}

/// Low bodies are soft, and are in contact for longer.
Signal ContactNoise(float pitch, Chance& chance) {
  const float seconds = std::min(0.04f, 0.003f + 5 / pitch);
  Signal noise = MakeNoise(Noise::White, SamplesIn(seconds), false, chance);
  ApplyFilter(noise, Pass::Band, {{pitch * 2.5f}}, false, 0.9f);
  FadeEnds(noise, 0, seconds);
  Amplify(noise, 1 / PeakOf(noise));
  return noise;
}

}  // namespace

float UsualPitch(Material material) {
  return BodyOf(material).pitch;
}

float UsualRing(Material material) {
  return BodyOf(material).ring;
}

Signal Strike(Material material, float pitch, size_t samples, Chance& chance) {
  const Body& body = BodyOf(material);
  Signal knock(samples);
  float level = 1;
  for (float mode : body.modes) {
    if (mode == 0 || mode * pitch > kHighestMode) break;
    AddMode(knock, mode * pitch, level * (1 + 0.15f * chance.Signed()), kFall * std::pow(mode, body.damping));
    level *= body.brightness;
  }
  MixInto(knock, ContactNoise(pitch, chance), 0, body.contact);
  FadeEnds(knock, 0.0008f, SecondsOf(samples) / 5);
  return knock;
}

}  // namespace bake::sound
