#pragma once

#include <cstdint>

/// The app's one source of chance. It starts from a seed of the system's choosing unless `Seed` says
/// otherwise.
namespace engine::Random {

void Seed(uint64_t seed);

/// Uniform on [0, 1].
float Value();
/// Uniform on [min, max].
float Range(float min, float max);
/// Uniform on [min, max); `min` when the range is empty.
int Range(int min, int max);

/// One item of a list that is not empty.
template <class List>
const auto& Pick(const List& items) {
  return items.at(Range(0, static_cast<int>(items.size())));
}

}  // namespace engine::Random
