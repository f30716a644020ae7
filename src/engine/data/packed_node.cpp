/*
 * Packs a parsed document into bytes and rebuilds it. Packer and Unpacker walk the tree in the
 * same depth-first order, and nothing in the bytes marks the fields, so a change to one must be
 * matched in the other. The file name is stored once, and each unpacked node gets it.
 */
#include "engine/data/packed_node.h"

#include <cstring>

namespace engine {
namespace {

/// Writes the file name, then each node as kind, line, and either its text or its counted children.
class Packer {
 public:
  std::string Pack(const Node& document) {
    Text(document.Place().file ? document.Place().file : "");
    Write(document);
    return std::move(bytes_);
  }

 private:
  void Number(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    bytes_.append(reinterpret_cast<const char*>(&word), sizeof word);
  }

  void Text(std::string_view text) {
    Number(text.size());
    bytes_ += text;
  }

  void Write(const Node& node) {
    Number(static_cast<size_t>(node.GetKind()));
    Number(node.Place().line);
    if (node.IsScalar()) return Text(node.Scalar());
    const auto children = node.IsMap() ? node.Entries() : node.Items();
    Number(children.size());
    for (const Node& child : children) {
      if (node.IsMap()) Text(child.Key());
      Write(child);
    }
  }

  std::string bytes_;
};

/// Reads what `Packer` wrote.
class Unpacker {
 public:
  // rest_ must stay declared ahead of file_, since Text() already consumes it here.
  explicit Unpacker(std::string_view bytes) : rest_(bytes), file_(InternFileName(Text())) {}

  Node Read() {
    const auto kind = static_cast<Node::Kind>(Number());
    const SourcePlace place{file_, static_cast<int>(Number())};
    if (Node(kind).IsScalar()) return Node(kind, Text(), place);
    Node node(kind, {}, place);
    for (uint32_t count = Number(); count > 0; --count) {
      if (node.IsMap()) {
        // The key is taken in a statement of its own: as two arguments of Set, key and value could
        // be read in either order.
        std::string key = Text();
        node.Set(std::move(key), Read());
      } else {
        node.Append(Read());
      }
    }
    return node;
  }

 private:
  std::string_view Take(size_t size) {
    if (size > rest_.size()) throw ContentError("a baked document is cut short");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  uint32_t Number() {
    uint32_t word;
    std::memcpy(&word, Take(sizeof word).data(), sizeof word);
    return word;
  }

  std::string Text() { return std::string(Take(Number())); }

  std::string_view rest_;
  const char* file_;
};

}  // namespace

std::string PackNode(const Node& document) {
  return Packer().Pack(document);
}

Node UnpackNode(std::string_view bytes) {
  return Unpacker(bytes).Read();
}

}  // namespace engine
