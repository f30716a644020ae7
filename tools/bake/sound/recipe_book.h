#pragma once

#include <functional>

#include "tools/bake/sound/recipe.h"
#include "tools/bake/sound/recipe_text.h"

namespace bake::sound {

/// Reads recipe files, and follows what one borrows from another. A fault throws, with its file and line.
class RecipeBook {
 public:
  /// Gives the text of a file such as "kit/water", or nothing if it is not to be had.
  using Shelf = std::function<std::optional<std::string>(const std::string& file)>;

  explicit RecipeBook(Shelf shelf) : shelf_(std::move(shelf)) {}

  struct Clip {
    std::string name;
    Recipe recipe;
    RecipeText text;  ///< For reporting.
  };
  std::vector<Clip> ClipsOf(const std::string& file);

 private:
  using Keys = RecipeText::Keys;

  /// A file with what it takes from its base. Of the texts for one thing, the earlier prevails.
  struct Page {
    std::map<std::string, std::vector<RecipeText>> clips;
    std::vector<RecipeText> every_clip;
  };

  const Page& PageOf(const std::string& file, const RecipeText& asker, int depth);
  Keys KeysOf(const RecipeText& text, int depth);
  Keys KeysOfClip(const std::string& name, const RecipeText& asker, int depth);
  Recipe RecipeOf(const Keys& keys, const RecipeText& text, int depth);

  Shelf shelf_;
  std::map<std::string, Page> pages_;
};

}  // namespace bake::sound
