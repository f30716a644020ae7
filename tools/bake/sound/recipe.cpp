/*
 * Renders a recipe, which may hold layers of further recipes, into a finished clip. RenderClip
 * passes it to RenderLayer or RenderLoop, RenderCues sets out its soundings, and RenderCue makes
 * each one with Source and the effects; a source of layers leads back to RenderLayer. Setting goes
 * down by value, so a change reaches only the recipe that makes it and those inside. Its `period`
 * is nonzero only while a sound must fill a loop without a seam. Random numbers come from seeds in
 * the recipes, so a rerun draws the same ones.
 */
#include "tools/bake/sound/recipe.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/scalar.h"
#include "tools/bake/sound/filter.h"

namespace bake::sound {
namespace {

constexpr float kUsualLength = 0.25f;
constexpr float kUsualPitch = 523.25f;
constexpr float kBubbleLength = 0.09f;
constexpr float kUsualGap = 0.12f;

/// What a layer takes over from the recipes around it.
struct Setting {
  float transpose = 0, speed = 1;
  Speaker speaker;
  float beat = 0.14f, swing = 0;
  std::optional<float> length;  ///< Of the nearest recipe that has one.
  size_t period = 0;            ///< Samples of the loop, while nothing has broken its steadiness.

  // At speed 2, one second of the recipe takes half a second of samples.
  size_t Samples(float seconds) const { return SamplesIn(seconds / speed); }
  // At least 32 samples, so that effects can divide by the length.
  size_t Duration(float seconds) const { return period ? period : std::max<size_t>(Samples(seconds), 32); }
};

/// One sounding of a layer, which may have many through `notes` and `repeat`.
struct Cue {
  float start = 0, transpose = 0, gain = 0;
  std::optional<int> key;
  std::optional<float> held;
};

Signal RenderLayer(const Recipe& recipe, Setting setting, Chance& chance);

/// Makes the bare sound of each kind of source.
struct Source {
  const Recipe& recipe;
  const Setting& setting;
  const Cue& cue;
  Chance& chance;

  Curve Pitch(float usual) const {
    const Curve pitch = cue.key        ? Curve{{FrequencyOf(*cue.key)}}
                        : recipe.pitch ? recipe.pitch
                                       : Curve{{usual}};
    return pitch.Times(RatioOf(setting.transpose));
  }
  size_t Length(float usual) const { return setting.Duration(recipe.length.value_or(usual)); }
  // The recipe's own length comes first, then the note's, then that of a surrounding recipe, then
  // the usual one.
  size_t HeldLength() const { return Length(cue.held.value_or(setting.length.value_or(kUsualLength))); }

  Signal operator()(Wave wave) const {
    return MakeTone(wave, Pitch(kUsualPitch), HeldLength(), setting.period);
  }
  Signal operator()(Noise colour) const { return MakeNoise(colour, HeldLength(), setting.period, chance); }
  Signal operator()(Bubble) const { return MakeBubble(Pitch(kUsualPitch).At(0), Length(kBubbleLength)); }
  Signal operator()(Material material) const {
    return Strike(material, Pitch(UsualPitch(material)).At(0), Length(UsualRing(material)), chance);
  }
  Signal operator()(Instrument instrument) const {
    const float pitch = Pitch(kUsualPitch).At(0);
    const int key = engine::RoundToInt(12 * std::log2(pitch / FrequencyOf(0)));
    const bool drums = instrument == Instrument::Drums;
    // Drum keys pick a drum, not a pitch, so a note's key is used untransposed.
    return PlayNote(instrument, drums ? cue.key.value_or(key) : engine::Clamp(key, 0, 127), HeldLength());
  }
  Signal operator()(const Syllables& syllables) const {
    Speaker speaker = setting.speaker;
    speaker.pitch = Pitch(speaker.pitch).At(0);
    const size_t samples = Length(cue.held.value_or(SecondsToSay(syllables.text)));
    return Say(syllables.text, speaker, recipe.melody, samples, chance);
  }
  Signal operator()(const Layers& layers) const {
    Setting inner = setting;
    if (recipe.length) inner.length = recipe.length;
    Signal mix;
    for (const Recipe& layer : layers) MixInto(mix, RenderLayer(layer, inner, chance));
    if (setting.period) {
      Fold(mix, setting.period);
    } else if (recipe.length && recipe.shape.index() != 0) {
      // Cut or padded to the stated length, so that the shape spans exactly that; without a shape
      // the layers may ring on.
      mix.resize(Length(0));
    }
    return mix;
  }
};

bool IsSteadySource(const Recipe& recipe) {
  return std::holds_alternative<Wave>(recipe.source) || std::holds_alternative<Noise>(recipe.source);
}

/// Whether the layer, put in a loop, sounds all the way round.
bool RunsThrough(const Recipe& recipe) {
  const bool lasts = IsSteadySource(recipe) || std::holds_alternative<Layers>(recipe.source);
  // Anything with a length, notes or repeats starts or stops inside the loop, so it cannot be
  // treated as seamless.
  return lasts && !recipe.length && !recipe.notes && !recipe.repeat && !recipe.every;
}

void ApplyFilters(Signal& signal, const Recipe& recipe, const Setting& setting) {
  const auto apply = [&](Pass pass, const Curve& frequency, float usual_resonance) {
    if (!frequency) return;
    ApplyFilter(signal, pass, frequency.Times(RatioOf(setting.transpose)), setting.period,
                recipe.resonance.value_or(usual_resonance));
  };
  apply(Pass::Low, recipe.lowpass, kFlatResonance);
  apply(Pass::Band, recipe.bandpass, 1.5f);
  apply(Pass::High, recipe.highpass, kFlatResonance);
}

void ApplyEnvelope(Signal& signal, const Recipe& recipe, bool cyclic) {
  if (const auto* shape = std::get_if<Shape>(&recipe.shape)) {
    ApplyShape(signal, *shape);
  } else if (const auto* levels = std::get_if<Curve>(&recipe.shape)) {
    ApplyLevels(signal, *levels);
    // Levels need not start or end at zero, so short fades prevent clicks.
    if (!cyclic) ApplyShape(signal, Shape::Flat);
  } else if (IsSteadySource(recipe) && !cyclic) {
    ApplyShape(signal, Shape::Soft);
  }
}

Signal RenderCue(const Recipe& recipe, Setting setting, const Cue& cue, Chance& chance) {
  setting.transpose += cue.transpose;
  const bool cyclic = setting.period;
  Signal signal = std::visit(Source{recipe, setting, cue, chance}, recipe.source);
  // Bending may change the length, so it comes before the envelope, which must fit the final one.
  if (recipe.bend || recipe.vibrato.depth != 0) ApplyBend(signal, recipe.bend, recipe.vibrato, cyclic);
  ApplyFilters(signal, recipe, setting);
  if (recipe.tremolo.depth != 0) ApplyTremolo(signal, recipe.tremolo, cyclic);
  ApplyEnvelope(signal, recipe, cyclic);
  return signal;
}

/// Swing delays every second beat.
float SecondsAt(float beats, const Setting& setting) {
  // With a swing of 0.2 and a beat of 0.14, beat 1 moves from 0.14 to 0.168 seconds and beat 2
  // stays at 0.28.
  return (beats + setting.swing * engine::PingPong(beats, 1)) * setting.beat;
}

void AddNotes(std::vector<Cue>& cues, const Cue& pass, const Recipe& recipe, const Setting& setting) {
  for (const Note& note : recipe.notes->notes) {
    cues.push_back({pass.start + SecondsAt(note.start, setting), pass.transpose, pass.gain + note.accent,
                    note.key, note.beats * setting.beat * recipe.hold});
  }
}

std::vector<Cue> CuesOf(const Recipe& recipe, const Setting& setting, Chance& chance) {
  float gap = recipe.every.value_or(recipe.notes ? recipe.notes->beats * setting.beat : kUsualGap);
  // A length of 2 seconds with a sounding every 0.5 gives 4, unless `repeat` sets the count.
  const int filling = recipe.every && setting.length ? engine::RoundToInt(*setting.length / gap) : 1;
  const int count = recipe.repeat.value_or(std::max(1, filling));
  std::vector<Cue> cues;
  float start = 0;
  // `hurry` shortens each gap: at 2, a first gap of 0.4 gives starts at 0, 0.4 and 0.6.
  for (int i = 0; i < count; ++i, start += gap, gap /= recipe.hurry) {
    const float stray = recipe.scatter;
    // The first cue is not moved in time. Numbers are drawn even at a scatter of 0, so changing it
    // keeps the sequence.
    const Cue pass{.start = start + (i > 0 ? stray * gap / 2 * chance.Signed() : 0),
                   .transpose = i * recipe.climb + stray * 6 * chance.Signed(),
                   .gain = -i * recipe.decay + stray * 5 * chance.Signed()};
    recipe.notes ? AddNotes(cues, pass, recipe, setting) : cues.push_back(pass);
  }
  return cues;
}

Setting Within(Setting setting, const Recipe& recipe) {
  setting.transpose += recipe.transpose;
  setting.speed *= recipe.speed;
  // Samples divides by the new speed, so this keeps the surrounding length: at speed 2, 1 second
  // becomes 2 and comes out as 1 again.
  if (setting.length) *setting.length *= recipe.speed;
  for (const auto& [trait, value] : recipe.speaker) setting.speaker.*trait = value;
  setting.beat = recipe.beat.value_or(setting.beat);
  setting.swing = recipe.swing.value_or(setting.swing);
  return setting;
}

/// Every layer comes out equally loud, so that `gain` alone decides the balance.
Signal RenderCues(const Recipe& recipe, Setting setting, Chance& chance) {
  // Sounds with ends are rendered plainly; the caller still has its period and folds them into the
  // loop.
  if (!RunsThrough(recipe)) setting.period = 0;
  Signal signal;
  for (const Cue& cue : CuesOf(recipe, setting, chance)) {
    MixInto(signal, RenderCue(recipe, setting, cue, chance), setting.Samples(cue.start),
            AmplitudeOf(cue.gain));
  }
  const float loudness = LoudnessOf(signal);
  // Written this way round, the test also catches a NaN.
  if (!(loudness > 1e-7f)) throw std::runtime_error("a layer is silent");
  Amplify(signal, AmplitudeOf(recipe.gain) / loudness);
  // Comes after levelling, so the ring adds to the loudness and does not lower the dry sound.
  if (recipe.room > 0) ApplyRoom(signal, recipe.room, setting.period);
  return signal;
}

/// One turn of a loop. As a layer of something longer or shorter, it takes that length.
Signal RenderLoop(const Recipe& recipe, Setting setting, Chance& chance) {
  setting.length = setting.length.value_or(*recipe.loop);
  // Inside a steady loop this is the outer period, so both turn together.
  setting.period = setting.Duration(*setting.length);
  Signal signal = RenderCues(recipe, setting, chance);
  Fold(signal, setting.period);
  return signal;
}

Signal RenderLayer(const Recipe& recipe, Setting setting, Chance& chance) {
  // Taken before Within, so `at` follows the surrounding speed, not the layer's own.
  const size_t start = setting.Samples(recipe.at);
  if (start > 0) setting.period = 0;
  setting = Within(setting, recipe);
  // Takes one number from the parent, so changes inside a layer leave its siblings' sounds alone.
  Chance own(chance.NextSeed() + recipe.seed);
  Signal signal = recipe.loop ? RenderLoop(recipe, setting, own) : RenderCues(recipe, setting, own);
  // `period` is still the surrounding one, as RenderLoop changed only its copy; without one, the
  // loop has ends to soften.
  if (recipe.loop && !setting.period) ApplyShape(signal, Shape::Soft);
  signal.insert(signal.begin(), start, 0);
  return signal;
}

}  // namespace

Level LevelOf(const Recipe& recipe) {
  return recipe.level.value_or(recipe.loop ? Level::Soft : Level::Normal);
}

Signal RenderClip(const Recipe& recipe) {
  Chance chance(recipe.seed);
  const bool loops = recipe.loop.has_value();
  // A looping clip skips RenderLayer, which would soften its ends and break the seam.
  Signal signal = loops ? RenderLoop(recipe, Within({}, recipe), chance) : RenderLayer(recipe, {}, chance);
  Master(signal, LevelOf(recipe), loops);
  return signal;
}

}  // namespace bake::sound
