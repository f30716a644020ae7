/*
 * Maps each key of a recipe to a small function that parses its value, checks its range and stores
 * it in a Recipe. ReadKey looks the function up and runs it for one key at a time. FaultOf judges
 * combinations of fields, so it can only be asked once all the keys have been read.
 */
#include "tools/bake/sound/recipe_keys.h"

// A specialization has to be declared before anything instantiates the general template for the
// same type, so it stands ahead of the readers.
template <>
inline constexpr int engine::kEnumLimit<bake::sound::Instrument> = 128;

namespace bake::sound {
namespace {

using Reader = std::function<void(Recipe&, const RecipeText&)>;

constexpr float kLongest = 120;

// Serves plain and optional fields alike; assigning to an optional also records that the key was
// given. A whole-number field drops the fraction, so a "repeat" of 2.7 becomes 2. Seeds end at a
// million, well within the whole numbers that a float holds exactly.
template <class Field>
Reader Number(Field Recipe::*field, float min, float max) {
  return [=](Recipe& recipe, const RecipeText& value) { recipe.*field = value.Number(min, max); };
}

Reader Frequencies(Curve Recipe::*field) {
  return [=](Recipe& recipe, const RecipeText& value) { recipe.*field = value.Frequencies(); };
}

Reader Semitones(Curve Recipe::*field) {
  return [=](Recipe& recipe, const RecipeText& value) { recipe.*field = value.Numbers(-36, 36); };
}

Reader RateAndDepth(Wobble Recipe::*field, float deepest) {
  return [=](Recipe& recipe, const RecipeText& value) {
    const auto items = value.Items();
    if (items.size() != 2) value.Fail("expected [rate, depth]");
    recipe.*field = {items[0].Number(0.05f, 500), items[1].Number(0, deepest)};
  };
}

template <class E>
void ReadSource(Recipe& recipe, const RecipeText& value) {
  recipe.source = value.Choice<E>();
}

// The source itself holds nothing, so the key's value goes to the pitch. A list of several
// frequencies is read here, but FaultOf then refuses it.
void ReadBubble(Recipe& recipe, const RecipeText& value) {
  recipe.source = Bubble{};
  recipe.pitch = value.Frequencies();
}

void ReadVoice(Recipe& recipe, const RecipeText& value) {
  SecondsToSay(value.Word());  // For its check of the letters.
  recipe.source = Syllables{value.Word()};
}

// A list is an envelope of levels from 0 to 1, and anything else must be the name of a Shape. A
// constant level therefore needs brackets: [0.5], not 0.5.
void ReadShape(Recipe& recipe, const RecipeText& value) {
  if (value.node.IsSequence()) {
    recipe.shape = value.Numbers(0, 1);
  } else {
    recipe.shape = value.Choice<Shape>();
  }
}

void ReadLevel(Recipe& recipe, const RecipeText& value) {
  recipe.level = value.Choice<Level>();
}

void ReadNotes(Recipe& recipe, const RecipeText& value) {
  std::string text;
  // The added bar line ends a bar with each list item: "C4 D4" and "E4 F4" become "C4 D4|E4 F4|",
  // two bars of two beats. The last one is harmless, as ParseScore skips empty bars.
  for (const RecipeText& line : value.Items()) text += line.Word() + '|';
  recipe.notes = ParseScore(text);
}

// Keeps pairs of field and value rather than a whole Speaker, so that the traits left unsaid stay
// distinguishable from those that were given.
void ReadSpeaker(Recipe& recipe, const RecipeText& value) {
  struct Trait {
    float Speaker::*field;
    float min, max;
  };
  static const std::map<std::string, Trait> kTraits = {{"pitch", {&Speaker::pitch, 50, 1500}},
                                                       {"throat", {&Speaker::throat, 0.5f, 2.5f}},
                                                       {"breath", {&Speaker::breath, 0, 1}},
                                                       {"tremor", {&Speaker::tremor, 0, 4}}};
  for (const auto& [name, amount] : value.Map()) {
    if (!kTraits.contains(name)) amount.Fail(fmt::format("a speaker has no \"{}\"", name));
    const Trait& trait = kTraits.at(name);
    recipe.speaker.emplace_back(trait.field, amount.Number(trait.min, trait.max));
  }
}

// "layers", "play" and "like" are absent because RecipeBook handles them before it calls ReadKey.
// A new kind of source needs an entry here and its key in the book's kSources too, or a sound that
// uses it counts as having no source.
const std::map<std::string, Reader> kReaders = {
    {"tone", ReadSource<Wave>},
    {"noise", ReadSource<Noise>},
    {"strike", ReadSource<Material>},
    {"instrument", ReadSource<Instrument>},
    {"bubble", ReadBubble},
    {"voice", ReadVoice},
    {"pitch", Frequencies(&Recipe::pitch)},
    {"melody", Semitones(&Recipe::melody)},
    {"length", Number(&Recipe::length, 0.005f, kLongest)},
    {"transpose", Number(&Recipe::transpose, -36, 36)},
    {"speed", Number(&Recipe::speed, 0.1f, 10)},
    {"speaker", ReadSpeaker},
    {"beat", Number(&Recipe::beat, 0.01f, 4)},
    {"swing", Number(&Recipe::swing, 0, 0.5f)},
    {"shape", ReadShape},
    {"lowpass", Frequencies(&Recipe::lowpass)},
    {"bandpass", Frequencies(&Recipe::bandpass)},
    {"highpass", Frequencies(&Recipe::highpass)},
    {"resonance", Number(&Recipe::resonance, 0.3f, 40)},
    {"bend", Semitones(&Recipe::bend)},
    {"vibrato", RateAndDepth(&Recipe::vibrato, 12)},
    {"tremolo", RateAndDepth(&Recipe::tremolo, 1)},
    {"at", Number(&Recipe::at, 0, kLongest)},
    {"notes", ReadNotes},
    {"hold", Number(&Recipe::hold, 0.05f, 8)},
    {"repeat", Number(&Recipe::repeat, 1, 1000)},
    {"every", Number(&Recipe::every, 0.004f, kLongest)},
    {"hurry", Number(&Recipe::hurry, 0.5f, 3)},
    {"climb", Number(&Recipe::climb, -12, 12)},
    {"decay", Number(&Recipe::decay, -20, 20)},
    {"scatter", Number(&Recipe::scatter, 0, 1)},
    {"gain", Number(&Recipe::gain, -40, 20)},
    {"room", Number(&Recipe::room, 0, 1)},
    {"seed", Number(&Recipe::seed, 0, 1e6f)},
    {"loop", Number(&Recipe::loop, 0.1f, kLongest)},
    {"level", ReadLevel},
};

template <class... Sources>
bool HasSource(const Recipe& recipe) {
  return (std::holds_alternative<Sources>(recipe.source) || ...);
}

}  // namespace

void ReadKey(Recipe& recipe, const std::string& key, const RecipeText& value) {
  if (!kReaders.contains(key)) value.Fail(fmt::format("a sound has no \"{}\"", key));
  // Parsers such as ParseScore know nothing of files and throw invalid_argument, which gets its
  // file and line here. What RecipeText throws is a runtime_error that already has them, so it
  // passes through untouched.
  try {
    kReaders.at(key)(recipe, value);
  } catch (const std::invalid_argument& error) {
    value.Fail(error.what());
  }
}

std::optional<std::string> FaultOf(const Recipe& recipe) {
  // This covers "play" too, which is stored as a single layer.
  if (HasSource<Layers, Noise>(recipe) && (recipe.pitch || recipe.notes)) {
    return "layers and noise have no pitch or notes: use transpose, or a filter";
  }
  if (!HasSource<Wave>(recipe) && recipe.pitch.points.size() > 1) {
    return "only a tone's pitch glides: use bend, or a voice's melody";
  }
  return std::nullopt;
}

}  // namespace bake::sound
