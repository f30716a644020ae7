#pragma once

#include <optional>
#include <string>
#include <variant>

#include "tools/bake/sound/effects.h"
#include "tools/bake/sound/mastering.h"
#include "tools/bake/sound/orchestra.h"
#include "tools/bake/sound/oscillators.h"
#include "tools/bake/sound/score.h"
#include "tools/bake/sound/struck_body.h"
#include "tools/bake/sound/voice.h"

namespace bake::sound {

struct Recipe;
using Layers = std::vector<Recipe>;
struct Bubble {};
struct Syllables {
  std::string text;
};

/// How to make a clip, or one layer of it. The fields are the keys that docs/sound.md describes.
struct Recipe {
  std::variant<Layers, Wave, Noise, Material, Bubble, Syllables, Instrument> source;
  Curve pitch;
  Curve melody{{0}};
  std::optional<float> length;

  // Handed down to the layers.
  float transpose = 0;
  float speed = 1;
  std::vector<std::pair<float Speaker::*, float>> speaker;
  std::optional<float> beat, swing;

  // What is done to each sounding.
  std::variant<std::monostate, Shape, Curve> shape;
  Curve lowpass, bandpass, highpass, bend;
  std::optional<float> resonance;
  Wobble vibrato, tremolo;

  // When it sounds.
  float at = 0;
  std::optional<Score> notes;
  float hold = 0.9f;
  std::optional<int> repeat;
  std::optional<float> every;
  float hurry = 1, climb = 0, decay = 0, scatter = 0;

  // What is done to the whole.
  float gain = 0, room = 0;
  uint32_t seed = 0;
  std::optional<float> loop;
  std::optional<Level> level;  ///< Of a clip; a layer has only `gain`.
};

/// Loops go on and on, so they are softer unless the recipe says otherwise.
Level LevelOf(const Recipe& recipe);

/// The finished clip. The same recipe always gives the same samples.
Signal RenderClip(const Recipe& recipe);

}  // namespace bake::sound
