/*
 * Reads YAML nodes as the types a recipe needs, and turns each mismatch into an exception that
 * names the file and line. The list readers go through Items, so "440" and "[440, 880]" take the
 * same path and give curves of one and two points.
 */
#include "tools/bake/sound/recipe_text.h"

#include <stdexcept>

#include "tools/bake/sound/score.h"

namespace bake::sound {

void RecipeText::Fail(std::string_view message) const {
  throw std::runtime_error(fmt::format("sounds/{}.yaml:{}: {}", file, node.Mark().line + 1, message));
}

void RecipeText::FailChoice(std::span<const engine::Enumerator> choices) const {
  std::string names;
  for (const auto& choice : choices) names += fmt::format(" {}", choice.name);
  Fail(fmt::format("\"{}\" is none of{}", Word(), names));
}

std::vector<RecipeText> RecipeText::Items() const {
  if (!node.IsSequence()) return {*this};
  // An empty Curve means that the key was not given, and cannot be sampled, so a list must yield
  // at least one point.
  if (node.size() == 0) Fail("the list is empty");
  std::vector<RecipeText> items;
  for (const YAML::Node& item : node) items.push_back({item, file});
  return items;
}

RecipeText::Keys RecipeText::Map() const {
  if (!node.IsMap()) Fail("expected keys and values");
  Keys keys;
  for (const auto& entry : node) {
    const RecipeText key{entry.first, file};
    if (!keys.emplace(key.Word(), RecipeText{entry.second, file}).second) {
      key.Fail(fmt::format("\"{}\" is given twice", key.Word()));
    }
  }
  return keys;
}

std::string RecipeText::Word() const {
  if (!node.IsScalar()) Fail("expected a word; text with a comma needs quotes");
  return node.Scalar();
}

float RecipeText::Number(float min, float max) const {
  float number;
  // The range test is written as a negation so that NaN, which fails every comparison, is refused
  // as well.
  if (!YAML::convert<float>::decode(node, number) || !(number >= min && number <= max)) {
    Fail(fmt::format("expected a number from {} to {}", min, max));
  }
  return number;
}

Curve RecipeText::Numbers(float min, float max) const {
  Curve curve;
  for (const RecipeText& item : Items()) curve.points.push_back(item.Number(min, max));
  return curve;
}

Curve RecipeText::Frequencies() const {
  Curve curve;
  for (const RecipeText& item : Items()) {
    // Names are tried first: "A4" is key 69 and gives 440 Hz. The limits apply only to plain
    // numbers.
    const auto key = KeyOf(item.Word());
    curve.points.push_back(key ? FrequencyOf(*key) : item.Number(20, 12000));
  }
  return curve;
}

}  // namespace bake::sound
