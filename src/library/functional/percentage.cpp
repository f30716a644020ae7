/*
 * Converts percentages from and to data nodes: reading takes a bare number or a map, while writing
 * gives the map.
 */
#include "library/functional/percentage.h"

namespace engine {

void Codec<library::Percentage>::Read(library::Percentage& value, const Node& node, const ReadContext&) {
  value = library::Percentage((node.IsMap() ? node.At("_value") : node).As<float>());
}

Node Codec<library::Percentage>::Write(const library::Percentage& value) {
  Node node = Node::Map();
  node.Set("_value", WriteValue(value.value()));
  return node;
}

}  // namespace engine
