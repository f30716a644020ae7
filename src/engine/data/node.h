#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in a document. The message starts with file and line where they are known.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Where a node was written.
struct SourcePlace {
  const char* file = nullptr;  ///< From `InternFileName`.
  int line = 0;
};

/// A copy of `name` that lasts as long as the process.
const char* InternFileName(std::string_view name);

/// One value of a YAML or JSON document: nothing, a scalar, a list, or a map that keeps its order. Copies are
/// cheap.
class Node {
 public:
  /// `Plain` is a scalar without quotes: a number, a truth value or, in YAML, a word.
  enum class Kind : uint8_t { Null, Plain, Text, List, Map };

  Node() = default;
  explicit Node(Kind kind, std::string scalar = {}, SourcePlace place = {})
      : scalar_(std::move(scalar)), place_(place), kind_(kind) {}

  static Node Plain(std::string text) { return Node(Kind::Plain, std::move(text)); }
  static Node Text(std::string text) { return Node(Kind::Text, std::move(text)); }
  static Node List() { return Node(Kind::List); }
  static Node Map() { return Node(Kind::Map); }

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Plain || kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  /// Whether this is the scalar `text`.
  bool Is(std::string_view text) const { return IsScalar() && scalar_ == text; }

  // These throw a `ContentError` for a node of another kind. A null node counts as an empty list or map.
  const std::string& Scalar() const;
  std::span<const Node> Items() const;
  std::span<const Node> Entries() const;

  /// The key under which this node stands in its map.
  const std::string& Key() const { return key_; }
  /// The value under `key`, or null if there is none or this is no map.
  const Node* Find(std::string_view key) const;
  /// The value under `key`, which must be there.
  const Node& At(std::string_view key) const;
  /// Refuses a map that has any other key.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// The value as a `T`. Needs engine/data/codec.h.
  template <class T>
  T As() const;
  /// The value under `key` as a `T`, or `fallback` if there is none.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Node* value = Find(key);
    return value ? value->As<T>() : fallback;
  }

  void Append(Node item);
  /// Replaces the value under `key` where it stands, or adds it at the end.
  void Set(std::string key, Node value);
  /// Adds a value ahead of the one under `next_key`.
  void Insert(std::string key, Node value, std::string_view next_key);
  void Erase(std::string_view key);

  SourcePlace Place() const { return place_; }
  void SetPlace(SourcePlace place) { place_ = place; }
  /// Throws a `ContentError` that points at this node.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::span<const Node> Children() const;
  std::vector<Node>& OwnChildren();

  std::string key_;
  std::string scalar_;
  std::shared_ptr<std::vector<Node>> children_;  ///< Shared between copies until one of them changes.
  SourcePlace place_;
  Kind kind_ = Kind::Null;
};

/// `overlay` laid over `base`: maps merge key by key, unless they name different `type`s; anything else
/// replaces.
Node Merged(const Node& base, const Node& overlay);

}  // namespace engine
