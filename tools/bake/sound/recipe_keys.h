#pragma once

#include "tools/bake/sound/recipe.h"
#include "tools/bake/sound/recipe_text.h"

namespace bake::sound {

/// Sets the field that a key stands for. The keys that refer to other recipes are `RecipeBook`'s.
void ReadKey(Recipe& recipe, const std::string& key, const RecipeText& value);

/// Whoever writes a recipe may not be able to listen to it, so a key that would do nothing is a fault.
std::optional<std::string> FaultOf(const Recipe& recipe);

}  // namespace bake::sound
