#include "tools/bake/art/sprite_uses.h"

#include <algorithm>
#include <set>

#include "engine/data/yaml.h"
#include "engine/render/atlas.h"

namespace bake {

using namespace engine;

namespace {

/// One document, with every word that it holds.
struct Document {
  std::string place;  ///< Its path without the extension: "templates/floors/floor0".
  std::string name;   ///< Below its kind's folder, as other documents name it: "floors/floor0".
  Node root;
  std::set<std::string> words;
};

void CollectWords(const Node& node, std::set<std::string>& words) {
  if (node.IsScalar()) words.insert(node.Scalar().starts_with('@') ? node.Scalar().substr(1) : node.Scalar());
  if (node.IsList()) {
    for (const Node& item : node.Items()) CollectWords(item, words);
  } else if (node.IsMap()) {
    for (const Node& entry : node.Entries()) CollectWords(entry, words);
  }
}

class Places {
 public:
  explicit Places(std::span<const File> files) {
    for (const File& file : files) {
      std::filesystem::path place = file.path;
      place.replace_extension();
      Document& document = documents_.emplace_back();
      document.place = place.generic_string();
      document.name = document.place.substr(document.place.find('/') + 1);
      document.root = ParseYaml(file.bytes, "content/" + file.path.generic_string());
      CollectWords(document.root, document.words);
    }
    for (size_t i = 0; i < documents_.size(); ++i) by_name_.emplace(documents_[i].name, i);
    FindRoots();
  }

  SpritePlaces Of(const std::map<std::string, Vec2i>& sprites) {
    FindWhoNames(sprites);
    SpritePlaces places;
    for (const auto& [sprite, cell] : sprites) places.of_sprite[sprite].place = PlaceOf(sprite);
    AddFloorsCopies(sprites, places.of_sprite);
    places.held_together = HeldTogether(places.of_sprite);
    return places;
  }

 private:
  /// The places of the screens' pages: each floor's, and each scene's without floors.
  std::vector<std::set<std::string>> HeldTogether(const std::map<std::string, SpritePlace>& places) const {
    std::set<size_t> scenes_with_floors;
    for (const auto& [floor, scene] : scene_of_floor_) scenes_with_floors.insert(scene);
    std::vector<std::set<std::string>> held_together;
    for (const size_t root : roots_) {
      const bool scene = IsScene(documents_[root]);
      // A scene with floors shows one of them, and the docked templates show over other screens.
      if (scene ? scenes_with_floors.contains(root) : !IsFloor(documents_[root])) continue;
      const std::string& own = documents_[root].place;
      std::set<std::string>& held =
          held_together.emplace_back(std::set{own, documents_[SceneOf(root)].place});
      if (scene) held.insert("");
      for (const auto& [sprite, roots] : named_by_) {
        if (!roots.contains(root)) continue;
        const SpritePlace& placed = places.at(sprite);
        held.insert(std::ranges::find(placed.copies, own) != placed.copies.end() ? own : placed.place);
      }
    }
    return held_together;
  }

  /// Fills `named_by_` and `scene_of_floor_`.
  void FindWhoNames(const std::map<std::string, Vec2i>& sprites) {
    for (const size_t root : roots_) {
      for (const size_t document : Reach(root)) {
        if (document != root && IsRoot(document)) {
          if (IsScene(documents_[root]) && IsFloor(documents_[document])) scene_of_floor_[document] = root;
          continue;
        }
        for (const std::string& word : documents_[document].words) {
          if (sprites.contains(word)) named_by_[word].insert(root);
        }
      }
    }
  }

  /// The scene that names the floor, or the root itself.
  size_t SceneOf(size_t root) const {
    const auto found = scene_of_floor_.find(root);
    return found != scene_of_floor_.end() ? found->second : root;
  }

  std::string PlaceOf(const std::string& sprite) {
    const std::set<size_t>& roots = named_by_[sprite];
    if (roots.empty()) return "";
    const size_t first = *roots.begin();
    if (roots.size() == 1 && !IsDocked(documents_[first])) return documents_[first].place;
    const auto within = [&](size_t root) { return SceneOf(root) == SceneOf(first); };
    if (IsScene(documents_[SceneOf(first)]) && std::ranges::all_of(roots, within))
      return documents_[SceneOf(first)].place;
    return std::string(Atlas::kSharedGroup);
  }

  /// Whether the floor's scene, or another of its floors, names the sprite too.
  bool OthersOfSceneName(size_t floor, const std::string& sprite) const {
    const size_t scene = SceneOf(floor);
    return scene != floor && std::ranges::any_of(named_by_.at(sprite), [&](size_t root) {
             return root != floor && SceneOf(root) == scene;
           });
  }

  /// Gives each floor copies of the shared sprites that it names, where the rule in the header allows.
  void AddFloorsCopies(const std::map<std::string, Vec2i>& sprites,
                       std::map<std::string, SpritePlace>& places) {
    std::map<size_t, std::vector<std::string>> shared_of_floor;
    std::set<size_t> cannot_copy;
    for (const auto& [sprite, placed] : places) {
      if (placed.place != Atlas::kSharedGroup) continue;
      for (const size_t root : named_by_.at(sprite)) {
        if (!IsFloor(documents_[root])) continue;
        shared_of_floor[root].push_back(sprite);
        if (OthersOfSceneName(root, sprite)) cannot_copy.insert(root);
      }
    }
    for (const auto& [floor, shared] : shared_of_floor) {
      int64_t pixels = 0;
      for (const std::string& sprite : shared) pixels += int64_t{sprites.at(sprite).x} * sprites.at(sprite).y;
      if (cannot_copy.contains(floor) || pixels > kMostCopiedPixels) continue;
      for (const std::string& sprite : shared) places[sprite].copies.push_back(documents_[floor].place);
    }
  }

  bool IsScene(const Document& document) const { return document.place.starts_with("scenes/"); }
  bool IsRoot(size_t document) const { return std::ranges::find(roots_, document) != roots_.end(); }

  const Document* BaseOf(const Document& document) const {
    const Node* base = document.root.IsMap() ? document.root.Find("template") : nullptr;
    const auto found = base && base->IsScalar() ? by_name_.find(base->Scalar()) : by_name_.end();
    return found != by_name_.end() && found->second != Index(document) ? &documents_[found->second] : nullptr;
  }

  /// Whether the template's root, or that of a template it is laid over, passes `test`.
  template <class Test>
  bool RootHas(const Document& document, const Test& test, int depth = 0) const {
    constexpr int kDeepestBase = 32;
    if (!document.place.starts_with("templates/") || !document.root.IsMap() || depth > kDeepestBase)
      return false;
    if (test(document.root)) return true;
    const Document* base = BaseOf(document);
    return base && RootHas(*base, test, depth + 1);
  }

  bool IsFloor(const Document& document) const {
    return RootHas(document, [](const Node& root) { return root.Find("Floor") != nullptr; });
  }

  /// Whether the template is one of the buttons and badges docked at the screen's edge, which the app adds
  /// over its screens.
  bool IsDocked(const Document& document) const {
    return RootHas(document, [](const Node& root) {
      return std::ranges::any_of(root.Entries(), [](const Node& component) {
        const Node* group = component.IsMap() ? component.Find("m_GroupKey") : nullptr;
        return group && group->Is("Dock");
      });
    });
  }

  size_t Index(const Document& document) const { return static_cast<size_t>(&document - documents_.data()); }

  /// The scenes, the floors that no other floor is laid over, and the docked templates.
  void FindRoots() {
    std::set<size_t> bases;
    for (const Document& document : documents_) {
      const Document* base = IsFloor(document) ? BaseOf(document) : nullptr;
      if (base) bases.insert(Index(*base));
    }
    for (const Document& document : documents_) {
      if (IsScene(document) || (IsFloor(document) && !bases.contains(Index(document))) ||
          IsDocked(document)) {
        roots_.push_back(Index(document));
      }
    }
  }

  /// The documents that `root` names, itself or through others, stopping at other roots.
  std::set<size_t> Reach(size_t root) const {
    std::set<size_t> reached{root};
    std::vector<size_t> next{root};
    while (!next.empty()) {
      const size_t document = next.back();
      next.pop_back();
      if (document != root && IsRoot(document)) continue;
      for (const std::string& word : documents_[document].words) {
        const auto [first, last] = by_name_.equal_range(word);
        for (auto named = first; named != last; ++named) {
          if (reached.insert(named->second).second) next.push_back(named->second);
        }
      }
    }
    return reached;
  }

  std::vector<Document> documents_;
  std::multimap<std::string, size_t> by_name_;
  std::vector<size_t> roots_;
  /// The roots that name each sprite, themselves or through the documents that they name.
  std::map<std::string, std::set<size_t>> named_by_;
  /// Of each floor that a scene names.
  std::map<size_t, size_t> scene_of_floor_;
};

}  // namespace

SpritePlaces PlaceSprites(std::span<const File> documents, const std::map<std::string, Vec2i>& sprites) {
  return Places(documents).Of(sprites);
}

}  // namespace bake
