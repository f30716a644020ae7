/*
 * Resolves what recipe texts borrow from one another and builds a Recipe for each clip. PageOf
 * loads a file once and lines up its own texts before those of its base, KeysOfClip merges the
 * texts for one clip into a single key map, and RecipeOf turns that map into a Recipe. KeysOf and
 * RecipeOf lead back to KeysOfClip through "like" and "play", so the depth they pass along is what
 * ends a circle.
 */
#include "tools/bake/sound/recipe_book.h"

#include <algorithm>

#include "tools/bake/sound/recipe_keys.h"

namespace bake::sound {
namespace {

using Keys = RecipeText::Keys;

constexpr std::string_view kSources[] = {"layers", "play",   "tone",  "noise",
                                         "strike", "bubble", "voice", "instrument"};
constexpr int kDeepest = 24;

bool IsSource(const Keys::value_type& key) {
  return std::ranges::count(kSources, key.first) > 0;
}

/// Fills in what `keys` leaves unsaid. A source of its own replaces the base's, whatever its kind.
void Underlay(Keys& keys, Keys base) {
  // If a clip says "strike" and its base "tone", both would survive the merge, as the keys differ,
  // and RecipeOf would refuse the pair.
  if (std::ranges::any_of(keys, IsSource)) std::erase_if(base, IsSource);
  keys.merge(base);
}

void Append(std::vector<RecipeText>& texts, const std::vector<RecipeText>& more) {
  std::ranges::copy(more, std::back_inserter(texts));
}

RecipeText Parse(const std::string& text, const std::string& file) {
  try {
    return {YAML::Load(text), file};
  } catch (const YAML::ParserException& error) {
    throw std::runtime_error(fmt::format("sounds/{}.yaml:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace

std::vector<RecipeBook::Clip> RecipeBook::ClipsOf(const std::string& file) {
  std::vector<Clip> clips;
  for (const auto& [name, texts] : PageOf(file, {{}, file}, 0).clips) {
    const std::string path = file + '/' + name;
    clips.push_back({path, RecipeOf(KeysOfClip(path, texts[0], 0), texts[0], 0), texts[0]});
  }
  return clips;
}

const RecipeBook::Page& RecipeBook::PageOf(const std::string& file, const RecipeText& asker, int depth) {
  // Has to come before the cache lookup: a clip that is "like" itself keeps asking for a page
  // already loaded, and only the depth stops it.
  if (depth > kDeepest) asker.Fail("this borrows from itself");
  if (pages_.contains(file)) return pages_.at(file);
  const auto text = shelf_(file);
  if (!text) asker.Fail(fmt::format("there is no shared sound file \"{}\"", file));

  Keys keys = Parse(*text, file).Map();
  const auto base = keys.extract("clips_of");
  Page page;
  if (const auto every = keys.extract("every_clip")) page.every_clip.push_back(every.mapped());
  for (const auto& [name, clip] : keys) page.clips[name].push_back(clip);
  if (base) {
    const Page& inherited = PageOf(base.mapped().Word(), base.mapped(), depth + 1);
    Append(page.every_clip, inherited.every_clip);
    for (const auto& [name, texts] : inherited.clips) Append(page.clips[name], texts);
  }
  // A map keeps its elements in place as it grows, so references to pages stay valid while deeper
  // calls add more.
  return pages_.emplace(file, std::move(page)).first->second;
}

Keys RecipeBook::KeysOf(const RecipeText& text, int depth) {
  if (text.node.IsSequence()) return {{"layers", text}};
  Keys keys = text.Map();
  if (const auto like = keys.extract("like")) {
    Underlay(keys, KeysOfClip(like.mapped().Word(), like.mapped(), depth + 1));
  }
  return keys;
}

Keys RecipeBook::KeysOfClip(const std::string& name, const RecipeText& asker, int depth) {
  const size_t slash = name.rfind('/');
  // "kit/water/drip" is the clip "drip" of the file "kit/water". A name without a slash is looked
  // up in the file where the borrowing text stands, even if another file inherits that text.
  const Page& page = PageOf(slash == std::string::npos ? asker.file : name.substr(0, slash), asker, depth);
  const auto clip = page.clips.find(name.substr(slash + 1));
  if (clip == page.clips.end()) asker.Fail(fmt::format("there is no clip \"{}\"", name));
  Keys keys;
  // Nearest text first, each with its own "like" resolved, since Underlay never overrides;
  // "every_clip" comes last and fills only what is still unsaid.
  for (const RecipeText& text : clip->second) Underlay(keys, KeysOf(text, depth));
  for (const RecipeText& text : page.every_clip) Underlay(keys, text.Map());
  return keys;
}

Recipe RecipeBook::RecipeOf(const Keys& keys, const RecipeText& text, int depth) {
  if (std::ranges::count_if(keys, IsSource) != 1) {
    text.Fail(fmt::format("a sound needs exactly one of {}", fmt::join(kSources, ", ")));
  }
  Recipe recipe;
  for (const auto& [key, value] : keys) {
    if (key == "play") {
      // Unlike "like", which merges keys, this keeps the other clip as a recipe of its own, in a
      // list of one layer.
      recipe.source = Layers{RecipeOf(KeysOfClip(value.Word(), value, depth + 1), value, depth + 1)};
    } else if (key == "layers") {
      Layers& layers = recipe.source.emplace<Layers>();
      for (const RecipeText& item : value.Items())
        layers.push_back(RecipeOf(KeysOf(item, depth), item, depth + 1));
    } else {
      ReadKey(recipe, key, value);
    }
  }
  if (const auto fault = FaultOf(recipe)) text.Fail(*fault);
  return recipe;
}

}  // namespace bake::sound
