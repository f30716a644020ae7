#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <string>

#include "engine/base/traits.h"
#include "tools/bake/sound/signal.h"

namespace bake::sound {

/// A value in a recipe file. Each way of reading it throws, with the file and line, if it is something else.
struct RecipeText {
  using Keys = std::map<std::string, RecipeText>;

  // Assigning to a YAML node would change the document.
  const YAML::Node node;
  const std::string file;  ///< Its resource name, such as "kit/water".

  [[noreturn]] void Fail(std::string_view message) const;

  /// A list's items; anything else is a list of one.
  std::vector<RecipeText> Items() const;
  Keys Map() const;
  std::string Word() const;
  float Number(float min, float max) const;
  /// A number or a list of them.
  Curve Numbers(float min, float max) const;
  /// Like `Numbers`, in Hz or as note names.
  Curve Frequencies() const;

  template <class E>
  E Choice() const {
    if (const auto choice = engine::ParseEnum<E>(Word())) return *choice;
    FailChoice(engine::Enumerators<E>());
  }

 private:
  [[noreturn]] void FailChoice(std::span<const engine::Enumerator> choices) const;
};

}  // namespace bake::sound
