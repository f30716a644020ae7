#include "tools/bake/art/sprite_uses.h"

#include <algorithm>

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

  SpritePlaces Of(const std::set<std::string>& sprites) {
    std::map<std::string, std::set<size_t>> reached_by;
    std::map<size_t, std::set<std::string>> sprites_of;
    std::map<size_t, std::set<size_t>> floors_of_scene;
    for (const size_t root : roots_) {
      for (const size_t document : Reach(root)) {
        if (document != root && IsRoot(document)) {
          if (IsScene(documents_[root]) && IsFloor(documents_[document]))
            floors_of_scene[root].insert(document);
          continue;
        }
        for (const std::string& word : documents_[document].words) {
          if (sprites.contains(word)) reached_by[word].insert(root), sprites_of[root].insert(word);
        }
      }
    }
    SpritePlaces places{.of_sprite = PlaceEach(sprites, reached_by, floors_of_scene)};
    places.held_together = HeldTogether(places.of_sprite, sprites_of, floors_of_scene);
    return places;
  }

 private:
  /// The places of the screens' pages: each floor's, and each scene's without floors.
  std::vector<std::set<std::string>> HeldTogether(
      const std::map<std::string, std::string>& places, std::map<size_t, std::set<std::string>>& sprites_of,
      const std::map<size_t, std::set<size_t>>& floors_of_scene) const {
    std::vector<std::set<std::string>> held_together;
    for (const size_t root : roots_) {
      const bool scene = IsScene(documents_[root]);
      // A scene with floors shows one of them, and the docked templates show over other screens.
      if (scene ? floors_of_scene.contains(root) : !IsFloor(documents_[root])) continue;
      std::set<std::string>& held = held_together.emplace_back(std::set{documents_[root].place});
      if (scene) held.insert("");
      for (const auto& [of, floors] : floors_of_scene) {
        if (floors.contains(root)) held.insert(documents_[of].place);
      }
      for (const std::string& sprite : sprites_of[root]) held.insert(places.at(sprite));
    }
    return held_together;
  }

  std::map<std::string, std::string> PlaceEach(
      const std::set<std::string>& sprites, std::map<std::string, std::set<size_t>>& reached_by,
      const std::map<size_t, std::set<size_t>>& floors_of_scene) const {
    std::map<std::string, std::string> places;
    for (const std::string& sprite : sprites) {
      const std::set<size_t>& roots = reached_by[sprite];
      std::string& place = places[sprite];
      if (roots.size() == 1) place = documents_[*roots.begin()].place;
      const auto docked = [&](size_t root) { return IsDocked(documents_[root]); };
      if (roots.size() > 1 || std::ranges::any_of(roots, docked)) place = Atlas::kSharedGroup;
      for (const auto& [scene, floors] : floors_of_scene) {
        const auto within = [&](size_t root) { return root == scene || floors.contains(root); };
        if (roots.size() > 1 && std::ranges::all_of(roots, within)) place = documents_[scene].place;
      }
    }
    return places;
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
};

}  // namespace

SpritePlaces PlaceSprites(std::span<const File> documents, const std::set<std::string>& sprites) {
  return Places(documents).Of(sprites);
}

}  // namespace bake
