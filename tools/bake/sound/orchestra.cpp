/*
 * Renders single notes with FluidSynth and remembers them by instrument, key and held length. One
 * Orchestra, made on the first call, owns a synthesiser that never plays but keeps the font and
 * its decoded presets; each new note is played on a second, short-lived one that borrows the font.
 * The note is held, released and recorded until it has nearly died away or rung long enough. A
 * mutex covers playing and remembering, so notes are rendered one at a time.
 */
#include "tools/bake/sound/orchestra.h"

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace bake::sound {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumBank = 128;
constexpr int kVelocity = 88;
constexpr size_t kBlock = 512;
constexpr size_t kLongestRing = 2 * kRate;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

Settings DrySettings() {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  // Decodes a preset's samples when it is first needed, not the whole font at once.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.polyphony", 16);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  return settings;
}

/// Appends the synthesiser's next samples, and gives their peak.
float Record(fluid_synth_t* synth, Signal& note, size_t samples) {
  Signal left(samples), right(samples);
  fluid_synth_write_float(synth, samples, left.data(), 0, 1, right.data(), 0, 1);
  MixInto(left, right);
  MixInto(note, left, note.size());
  return PeakOf(left);
}

/// Holds the sound font, and the notes played so far.
class Orchestra {
 public:
  Orchestra() : font_(fluid_synth_sfload(librarian_.get(), kSoundFont, false)) {
    if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
    // Every new synthesiser starts with these two, and would decode them again.
    for (int bank : {0, kDrumBank}) fluid_synth_pin_preset(librarian_.get(), font_, bank, 0);
  }

  Signal Play(Instrument instrument, int key, size_t samples) {
    const std::lock_guard lock(mutex_);
    Signal& note = notes_[{instrument, key, samples}];
    // A played note holds at least one block of ring, so empty means not yet played.
    if (note.empty()) note = PlayAfresh(instrument, key, samples);
    return note;
  }

 private:
  Synth NewSynth() const { return {new_fluid_synth(settings_.get()), delete_fluid_synth}; }

  /// Each note has a synthesiser of its own, so that it cannot depend on what was baked before it.
  Signal PlayAfresh(Instrument instrument, int key, size_t samples) {
    const int bank = instrument == Instrument::Drums ? kDrumBank : 0;
    // 128 is no valid program number, so drums take program 0 of their own bank.
    const int program = bank == kDrumBank ? 0 : static_cast<int>(instrument);
    fluid_synth_pin_preset(librarian_.get(), font_, bank, program);
    fluid_sfont_t* font = fluid_synth_get_sfont(librarian_.get(), 0);

    const Synth synth = NewSynth();
    fluid_synth_program_select(synth.get(), 0, fluid_synth_add_sfont(synth.get(), font), bank, program);
    Signal note;
    fluid_synth_noteon(synth.get(), 0, key, kVelocity);
    const float peak = Record(synth.get(), note, samples);
    // From here blocks are added until one peaks at 1/300 of the held note or less, about 50 dB
    // down, or the ring has lasted two seconds.
    fluid_synth_noteoff(synth.get(), 0, key);
    while (Record(synth.get(), note, kBlock) > peak / 300 && note.size() < samples + kLongestRing) continue;
    // Must come before `synth` is destroyed, which would free the font that `librarian_` still
    // owns.
    fluid_synth_remove_sfont(synth.get(), font);
    FadeEnds(note, 0, SecondsOf(note.size() - samples) / 2);
    return note;
  }

  // Declared first because `librarian_` is built from it and must be destroyed before it.
  Settings settings_ = DrySettings();
  Synth librarian_ = NewSynth();
  int font_;
  std::mutex mutex_;
  std::map<std::tuple<Instrument, int, size_t>, Signal> notes_;
};

}  // namespace

Signal PlayNote(Instrument instrument, int key, size_t samples) {
  static Orchestra orchestra;
  return orchestra.Play(instrument, key, samples);
}

}  // namespace bake::sound
