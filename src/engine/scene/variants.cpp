/*
 * Resolves descriptions that build on templates into complete node trees. `ExpandObject` fetches
 * the template as a base from `FindExpandedTemplate`, which expands the template's own document
 * through `ExpandObject`, so a chain of templates is resolved from its far end. The description's
 * entries are then laid over a copy of that base. Results are cached app-wide, and pointers to
 * them are good only while an `ExpansionScope` is open.
 */
#include "engine/scene/variants.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/base/app_wide.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

struct Expansions {
  std::map<std::string, Node, std::less<>> finished;
  std::set<std::string, std::less<>> under_way;
  int scopes = 0;  ///< Open `ExpansionScope`s.
};

Node Overlaid(Node object, const Node& overrides);

/// The key that the scalar `name` gives, which `map` must have.
const std::string& ExistingKey(const Node& map, const Node& name) {
  if (!map.Find(name.Scalar())) name.Fail(fmt::format("there is no '{}' here", name.Scalar()));
  return name.Scalar();
}

void Remove(Node& map, const std::string& key, const Node& order) {
  if (!map.Find(key)) order.Fail(fmt::format("there is no '{}' to remove", key));
  map.Erase(key);
}

/// Puts `value` under `key`, in the place that `order` asks for with `before`.
void Put(Node& map, const std::string& key, Node value, const Node& order) {
  value.Erase("before");
  const Node* next = order.Find("before");
  if (!next) return map.Set(key, std::move(value));
  // Out before the look-up, so an existing key moves: with keys A, B, C, putting C before A gives
  // C, A, B. A key that names itself as the target fails.
  map.Erase(key);
  map.Insert(key, std::move(value), ExistingKey(map, *next));
}

void OverlayComponent(Node& object, const Node& entry) {
  if (entry.Is("remove")) return Remove(object, entry.Key(), entry);
  if (const Node* replaced = entry.Find("replaces")) {
    const std::string& old_key = ExistingKey(object, *replaced);
    // The new key takes over the old one's fields and its place, so it goes in while the old key
    // still marks the spot.
    object.Insert(entry.Key(), object.At(old_key), old_key);
    object.Erase(old_key);
  }
  const Node* below = object.Find(entry.Key());
  // A new component is taken as written, a null entry keeps the inherited fields, and anything
  // else is merged over them.
  Node fields = !below ? entry : entry.IsNull() ? *below : Merged(*below, entry);
  fields.Erase("replaces");
  fields.SetPlace(entry.Place());
  Put(object, entry.Key(), std::move(fields), entry);
}

void OverlayChild(Node& object, std::string_view path, const Node& entry) {
  Node children = object.Find("children") ? object.At("children") : Node::Map();
  const size_t slash = path.find('/');
  const std::string key(path.substr(0, slash));
  const Node* below = children.Find(key);

  if (slash != std::string_view::npos) {
    if (!below) entry.Fail(fmt::format("there is no child '{}'", key));
    // For "Bin/Lid", a copy of "Bin" is changed at "Lid" and then put back.
    Node child = *below;
    OverlayChild(child, path.substr(slash + 1), entry);
    children.Set(key, std::move(child));
  } else if (entry.Is("remove")) {
    Remove(children, key, entry);
  } else {
    // An entry with a template of its own replaces the inherited child instead of being laid over
    // it.
    Put(children, key, below && !entry.Find("template") ? Overlaid(*below, entry) : ExpandObject(entry),
        entry);
  }
  object.Set("children", std::move(children));
}

Node Overlaid(Node object, const Node& overrides) {
  for (const Node& entry : overrides.Entries()) {
    if (IsComponentKey(entry.Key())) {
      OverlayComponent(object, entry);
    } else if (entry.Key() == "children") {
      for (const Node& child : entry.Entries()) OverlayChild(object, child.Key(), child);
    } else if (entry.Key() != "template") {
      object.Set(entry.Key(), entry);
    }
  }
  return object;
}

}  // namespace

Node ExpandObject(const Node& description) {
  const Node* name = description.Find("template");
  if (!name) return Overlaid(Node(Node::Kind::Map, {}, description.Place()), description);

  // Without this check, templates A and B that name each other would expand for ever.
  if (AppWide<Expansions>().under_way.contains(name->Scalar())) {
    name->Fail(fmt::format("the template '{}' contains itself", name->Scalar()));
  }
  const Node* base = FindExpandedTemplate(name->Scalar());
  if (!base) name->Fail(fmt::format("unknown template '{}'", name->Scalar()));
  Node nameless = *base;
  nameless.Erase("name");
  return Overlaid(std::move(nameless), description);
}

const Node* FindExpandedTemplate(std::string_view name) {
  auto& [finished, under_way, scopes] = AppWide<Expansions>();
  if (const auto known = finished.find(name); known != finished.end()) return &known->second;
  const std::string path = fmt::format("templates/{}", name);
  const Node* document = Resources::FindDocument(path);
  if (!document) return nullptr;

  const auto mark = under_way.emplace(name).first;
  Node expanded;
  try {
    expanded = ExpandObject(*document);
  } catch (...) {
    // Left behind, the mark would make a second attempt report a template that contains itself.
    under_way.erase(mark);
    throw;
  }
  under_way.erase(mark);
  // Only the expansion is read from now on.
  Resources::Forget(path);
  // For "props/bin" this is "bin"; with no slash, `npos + 1` is 0 and the whole name is used.
  if (!expanded.Find("name")) expanded.Set("name", Node::Text(std::string(name.substr(name.rfind('/') + 1))));
  return &finished.emplace(name, std::move(expanded)).first->second;
}

ExpansionScope::ExpansionScope() {
  ++AppWide<Expansions>().scopes;
}

ExpansionScope::~ExpansionScope() {
  Expansions& expansions = AppWide<Expansions>();
  if (--expansions.scopes == 0) expansions.finished.clear();
}

bool IsComponentKey(std::string_view key) {
  return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

std::string_view NameInKey(std::string_view key) {
  // With no '#', the count is `npos` and the whole key comes back.
  return key.substr(0, key.find('#'));
}

}  // namespace engine
