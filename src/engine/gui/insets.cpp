/*
 * Reads margins from a number or a list, repeating short lists in turn: {8, 4} becomes {8, 4, 8,
 * 4}.
 */
#include "engine/gui/insets.h"

namespace engine {

void Codec<Insets>::Read(Insets& insets, const Node& node, const ReadContext&) {
  const auto numbers = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) node.Fail("expected one, two or four margins");
  insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace engine
