#pragma once

#include <vector>

#include "engine/data/codec.h"

namespace engine {

/// Colours along a line from 0 to 1. Hue and opacity have keys of their own, each in rising order.
struct Gradient {
  struct ColorKey {
    Color color;
    float time = 0;

    bool operator==(const ColorKey&) const = default;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;

    bool operator==(const AlphaKey&) const = default;
  };

  std::vector<ColorKey> color_keys;
  std::vector<AlphaKey> alpha_keys;

  Color Evaluate(float time) const;
  bool operator==(const Gradient&) const = default;
};

/// Written as a list of evenly spaced colours.
template <>
struct Codec<Gradient> {
  static void Read(Gradient& gradient, const Node& node, const ReadContext& context);
};

/// How a new particle gets its colour.
struct StartColor {
  enum class Mode {
    Color,         ///< `color`.
    Gradient,      ///< `gradient`, as far along as the emitter is in its duration.
    TwoColors,     ///< Somewhere between `color` and `upper_color`.
    TwoGradients,  ///< Somewhere between `gradient` and `upper_gradient`.
    RandomColor,   ///< Anywhere on `gradient`.
  };

  StartColor() = default;
  StartColor(Color color) : color(color) {}

  Color Pick(float emitter_progress) const;
  bool operator==(const StartColor&) const = default;

  Mode mode = Mode::Color;
  Color color, upper_color;
  Gradient gradient, upper_gradient;
};

/// Written as a colour, or as a map of the fields.
template <>
struct Codec<StartColor> {
  static void Read(StartColor& start, const Node& node, const ReadContext& context);
  static Node Write(const StartColor& start) { return WriteValue(start.color); }
};

}  // namespace engine
