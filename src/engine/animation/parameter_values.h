#pragma once

#include <bit>

#include "engine/animation/animator_graph.h"

namespace engine {

/// The values of an animator's parameters, with a count of their changes by which a layer can tell that they
/// are still as it last saw them.
class ParameterValues {
 public:
  /// Back to the initial values.
  void Reset(std::span<const AnimatorGraph::Parameter> parameters) {
    values_.clear();
    for (const AnimatorGraph::Parameter& parameter : parameters) values_.push_back(parameter.initial);
    ++changes_;
  }

  /// Counts as a change only if the value differs to the bit.
  void Set(size_t index, float value) {
    if (std::bit_cast<uint32_t>(values_[index]) == std::bit_cast<uint32_t>(value)) return;
    values_[index] = value;
    ++changes_;
  }

  float operator[](size_t index) const { return values_[index]; }
  std::span<const float> All() const { return values_; }
  uint64_t Changes() const { return changes_; }

 private:
  std::vector<float> values_;
  uint64_t changes_ = 0;
};

}  // namespace engine
