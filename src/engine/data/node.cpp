/*
 * Implements the document tree with copy-on-write children: copies of a Node share one child
 * vector, and each change to the children goes through OwnChildren, which splits off a private
 * vector first if needed. Map entries and list items live in the same kind of vector, told apart
 * by kind_, with entries carrying their own key_. Merged builds on this to lay one document over
 * another.
 */
#include "engine/data/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace engine {

const char* InternFileName(std::string_view name) {
  // The baker parses on several threads.
  static std::mutex mutex;
  // The set is never destroyed and its elements never move, so the returned pointers outlast both
  // later insertions and static destruction.
  static auto& names = *new std::set<std::string>;
  const std::lock_guard lock(mutex);
  return names.emplace(name).first->c_str();
}

const std::string& Node::Scalar() const {
  if (!IsScalar()) Fail("expected a single value");
  return scalar_;
}

std::span<const Node> Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return Children();
}

std::span<const Node> Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return Children();
}

const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Node& entry : Children()) {
    if (entry.key_ == key) return &entry;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : Entries()) {
    if (std::ranges::count(keys, entry.key_) > 0) continue;
    entry.Fail(fmt::format("unknown key '{}'; expected one of: {}", entry.key_, fmt::join(keys, ", ")));
  }
}

void Node::Append(Node item) {
  kind_ = Kind::List;
  // An item taken from a map would otherwise bring its old key along.
  item.key_.clear();
  OwnChildren().push_back(std::move(item));
}

void Node::Set(std::string key, Node value) {
  kind_ = Kind::Map;
  std::vector<Node>& entries = OwnChildren();
  const auto existing = std::ranges::find(entries, key, &Node::key_);
  value.key_ = std::move(key);
  if (existing == entries.end()) {
    entries.push_back(std::move(value));
  } else {
    *existing = std::move(value);
  }
}

void Node::Insert(std::string key, Node value, std::string_view next_key) {
  kind_ = Kind::Map;
  value.key_ = std::move(key);
  std::vector<Node>& entries = OwnChildren();
  // If next_key is absent, find gives the end and the value is appended.
  entries.insert(std::ranges::find(entries, next_key, &Node::key_), std::move(value));
}

void Node::Erase(std::string_view key) {
  const Node* entry = Find(key);
  if (!entry) return;
  // The index is taken first because OwnChildren may swap in a new vector, and entry would not
  // point into that one.
  const auto index = entry - Children().data();
  std::vector<Node>& entries = OwnChildren();
  entries.erase(entries.begin() + index);
}

void Node::Fail(std::string_view reason) const {
  if (place_.file) throw ContentError(fmt::format("{}:{}: {}", place_.file, place_.line, reason));
  throw ContentError(key_.empty() ? std::string(reason) : fmt::format("'{}': {}", key_, reason));
}

std::span<const Node> Node::Children() const {
  return children_ ? *children_ : std::span<const Node>();
}

std::vector<Node>& Node::OwnChildren() {
  // The count is 0 while there are no children and above 1 while copies share them; both cases
  // need a new vector.
  if (children_.use_count() != 1) {
    children_ = std::make_shared<std::vector<Node>>(Children().begin(), Children().end());
  }
  return *children_;
}

Node Merged(const Node& base, const Node& overlay) {
  if (!base.IsMap() || !overlay.IsMap()) return overlay;
  const Node* base_type = base.Find("type");
  const Node* overlay_type = overlay.Find("type");
  if (base_type && overlay_type && !base_type->Is(overlay_type->Scalar())) return overlay;

  Node merged = base;
  for (const Node& entry : overlay.Entries()) {
    const Node* below = base.Find(entry.Key());
    // Base {a: 1, b: 2} under overlay {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. Lists are replaced
    // whole, not joined.
    merged.Set(entry.Key(), below ? Merged(*below, entry) : entry);
  }
  return merged;
}

}  // namespace engine
