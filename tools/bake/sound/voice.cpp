/*
 * Turns a string of letters into samples. PhonesOf looks up a pose for each letter and fills in
 * what those without formants borrow; Say then walks the signal in short frames, easing one mouth
 * towards the pose due at that moment. Cords adds the harmonics and Airway the filtered noise into
 * the same samples. The mouth, the cords' phase and levels, the filters and the wander of the
 * pitch carry over between frames, so frames must be made in order.
 */
#include "tools/bake/sound/voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "tools/bake/sound/filter.h"

namespace bake::sound {
namespace {

using Formants = std::array<float, 3>;

/// The mouth's pose for one letter.
struct Phone {
  char letter;
  float seconds;
  Formants formants;  ///< A man's, in Hz; none for a letter that takes its neighbour's.
  float voicing = 0, breath = 0, hiss = 0;
  float hiss_pitch = 3000;
};

constexpr Phone kPhones[] = {
    {'a', 0.09f, {760, 1220, 2550}, 1},
    {'e', 0.09f, {520, 1820, 2500}, 0.9f},
    {'i', 0.09f, {300, 2250, 2950}, 0.75f},
    {'o', 0.09f, {480, 820, 2450}, 0.95f},
    {'u', 0.09f, {320, 760, 2300}, 0.8f},
    {'m', 0.07f, {230, 950, 2200}, 0.42f},
    {'n', 0.06f, {240, 1500, 2500}, 0.42f},
    {'l', 0.05f, {340, 1150, 2700}, 0.55f},
    {'r', 0.06f, {400, 1150, 1600}, 0.65f},
    {'w', 0.06f, {290, 620, 2200}, 0.5f},
    {'y', 0.05f, {260, 2150, 3000}, 0.5f},
    {'b', 0.045f, {200, 800, 2100}, 0.08f},
    {'d', 0.045f, {200, 1700, 2600}, 0.08f, 0, 0.03f},
    {'g', 0.045f, {200, 1900, 2200}, 0.08f, 0, 0.03f, 1800},
    {'z', 0.07f, {250, 1500, 2500}, 0.3f, 0, 0.15f, 4800},
    {'h', 0.055f, {}, 0, 0.27f},
    {'p', 0.025f, {}, 0, 0.1f, 0.3f, 800},
    {'t', 0.025f, {}, 0, 0.1f, 0.25f, 3800},
    {'k', 0.03f, {}, 0, 0.1f, 0.3f, 1800},
    {'f', 0.07f, {}, 0, 0.08f, 0.12f, 1400},
    {'s', 0.07f, {}, 0, 0, 0.2f, 5200},
    {'x', 0.07f, {}, 0, 0, 0.3f, 2600},
    {' ', 0.045f, {}},
    {'.', 0.16f, {}},
};

constexpr size_t kFrame = 64;
constexpr float kHighestHarmonic = 5500;
constexpr size_t kMostHarmonics = 56;
/// The voice dies away over this long, within the length asked for.
constexpr float kRelease = 0.06f;

bool HasFormants(const Phone& phone) {
  return phone.formants[0] > 0;
}

std::vector<Phone> PhonesOf(std::string_view syllables) {
  std::vector<Phone> phones;
  for (char letter : syllables) {
    const auto* phone = std::ranges::find(kPhones, letter, &Phone::letter);
    if (phone == std::end(kPhones)) throw std::invalid_argument(fmt::format("a voice has no '{}'", letter));
    phones.push_back(*phone);
  }
  // The added pause lets the voice ease out, and keeps the list from being empty, which front()
  // and back() rely on. It counts towards the length: "hi" takes 0.055 + 0.09 + 0.06 = 0.205 s.
  phones.push_back({' ', kRelease});

  // Breath and pauses are shaped by the sound that follows or, at the end, by the last one.
  const auto last = std::find_if(phones.rbegin(), phones.rend(), HasFormants);
  Phone ahead = last == phones.rend() ? kPhones[0] : *last;
  // Runs backwards so that each letter finds the pose of the sound after it in `ahead`. In "hi"
  // the 'h' takes the formants of 'i', and its breath becomes 0.27 * 0.75 = 0.2025.
  for (auto phone = phones.rbegin(); phone != phones.rend(); ++phone) {
    if (HasFormants(*phone)) ahead = *phone;
    phone->formants = ahead.formants;
    phone->breath *= ahead.voicing;
  }
  return phones;
}

const Phone& PhoneAt(const std::vector<Phone>& phones, float seconds) {
  for (const Phone& phone : phones) {
    seconds -= phone.seconds;
    if (seconds < 0) return phone;
  }
  return phones.back();
}

/// Moves the mouth one frame towards a pose. Lips and tongue are slower than the breath.
void Approach(Phone& mouth, const Phone& pose) {
  const auto ease = [](float& value, float target, float seconds) {
    // Closes the same share of the gap each frame, so `seconds` must be longer than a frame or the
    // value would overshoot.
    value += (target - value) * SecondsOf(kFrame) / seconds;
  };
  for (size_t i = 0; i < pose.formants.size(); ++i) ease(mouth.formants[i], pose.formants[i], 0.025f);
  ease(mouth.voicing, pose.voicing, 0.014f);
  ease(mouth.breath, pose.breath, 0.014f);
  ease(mouth.hiss, pose.hiss, 0.007f);
  // Kept once the hiss ends, so that its fading tail does not change pitch.
  if (pose.hiss > 0) mouth.hiss_pitch = pose.hiss_pitch;
}

/// The sung part of a voice, built harmonic by harmonic so that every vowel is as loud at any pitch.
class Cords {
 public:
  void Sing(std::span<float> frame, float pitch, const Formants& formants, float level) {
    const Levels target = LevelsFor(pitch, formants, level);
    // Two spare harmonics let those that a rising pitch pushes past the limit fade out: at a
    // steady 300 Hz the target has 18 and the loop runs 20.
    const size_t count = std::min<size_t>(kMostHarmonics, kHighestHarmonic / pitch + 2);
    for (size_t i = 0; i < frame.size(); ++i) {
      phase_ += kTurn * pitch / kRate;
      const float twice_cosine = 2 * std::cos(phase_), part = 1.f * i / kFrame;
      float below = 0, harmonic = std::sin(phase_);
      for (size_t h = 0; h < count; ++h) {
        frame[i] += harmonic * (levels_[h] + (target[h] - levels_[h]) * part);
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x) gives each harmonic from the two below
        // it, without another sine.
        below = std::exchange(harmonic, twice_cosine * harmonic - below);
      }
    }
    levels_ = target;
  }

 private:
  using Levels = std::array<float, kMostHarmonics>;

  static float Resonance(float frequency, float formant, float width) {
    // Near 1 far below the formant, and formant / width right on it: 760 Hz with a width of 152
    // gives 5.
    return formant * formant / std::hypot(formant * formant - frequency * frequency, frequency * width);
  }

  static Levels LevelsFor(float pitch, const Formants& formants, float level) {
    Levels levels{};
    float power = 0;
    // The first harmonic is kept even above the limit, so that there is some power to divide by
    // below.
    for (size_t h = 0; h < kMostHarmonics && (h == 0 || (h + 1) * pitch < kHighestHarmonic); ++h) {
      const float frequency = (h + 1) * pitch;
      // Wide formants keep a high voice from ringing whenever a harmonic crosses one.
      const float width = 60 + 0.25f * pitch + 0.04f * frequency;
      float harmonic = 1.f / (h + 1);
      for (float overtone : {1.35f, 1.75f})
        harmonic *= Resonance(frequency, formants[2] * overtone, 3 * width);
      for (float formant : formants) harmonic *= Resonance(frequency, formant, width);
      levels[h] = harmonic;
      power += harmonic * harmonic;
    }
    // Scales the root of the summed squares to `level`: raw 3 and 4 at level 0.5 become 0.3 and
    // 0.4.
    for (float& harmonic : levels) harmonic *= level / std::sqrt(power);
    return levels;
  }

  double phase_ = 0;
  Levels levels_{};
};

/// The unsung part: air through the mouth, and hiss at the teeth.
class Airway {
 public:
  void Blow(std::span<float> frame, const Formants& formants, float breath, const Phone& mouth,
            Chance& chance) {
    for (size_t i = 0; i < formants.size(); ++i) cavities_[i].Tune(formants[i], 5);
    teeth_.Tune(mouth.hiss_pitch, 2.5f);
    for (float& sample : frame) {
      // One draw per sample feeds all four filters, so breath and hiss are shaped from the same
      // noise.
      const float air = chance.Signed();
      const float shaped = cavities_[0](air) - 0.7f * cavities_[1](air) + 0.3f * cavities_[2](air);
      sample += 5 * breath * shaped + 3 * mouth.hiss * teeth_(air);
    }
  }

 private:
  std::array<Filter, 3> cavities_{Filter(Pass::Band), Filter(Pass::Band), Filter(Pass::Band)};
  Filter teeth_{Pass::Band};
};

}  // namespace

float SecondsToSay(std::string_view syllables) {
  float seconds = 0;
  for (const Phone& phone : PhonesOf(syllables)) seconds += phone.seconds;
  return seconds;
}

Signal Say(std::string_view syllables, const Speaker& speaker, const Curve& melody, size_t samples,
           Chance& chance) {
  const std::vector<Phone> phones = PhonesOf(syllables);
  // Progress is mapped onto this easy length, so the letters stretch or shrink to fill `samples`,
  // while the easing in Approach keeps to real time.
  const float seconds = SecondsToSay(syllables);
  Signal speech(samples);
  // Starts silent but already in the first pose, so the formants do not sweep up from zero.
  Phone mouth{.formants = phones.front().formants};
  Cords cords;
  Airway airway;
  float wander = 0;
  for (size_t start = 0; start < samples; start += kFrame) {
    const float progress = 1.f * start / samples;
    Approach(mouth, PhoneAt(phones, progress * seconds));
    Formants formants = mouth.formants;
    // Scales the copy; scaling the mouth itself would compound the factor every frame.
    for (float& formant : formants) formant *= speaker.throat;

    // A living voice is never quite steady, and scoops up into each syllable.
    wander = 0.92f * wander + 0.09f * chance.Signed();
    const float quaver = speaker.tremor * std::sin(kTurn * 6.3 * SecondsOf(start));
    // The voicing term is the scoop: -1.2 semitones at voicing 0, +0.3 at voicing 1.
    const float semitones = melody.At(progress) + wander + quaver + 1.5f * (mouth.voicing - 0.8f);

    const std::span frame = std::span(speech).subspan(start, std::min(kFrame, samples - start));
    cords.Sing(frame, speaker.pitch * RatioOf(semitones), formants, mouth.voicing * (1 - speaker.breath));
    airway.Blow(frame, formants, mouth.breath + 0.4f * speaker.breath * mouth.voicing, mouth, chance);
  }
  FadeEnds(speech, 0.004f, 0.02f);
  return speech;
}

}  // namespace bake::sound
