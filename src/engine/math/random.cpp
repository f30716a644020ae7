#include "engine/math/random.h"

#include <cmath>
#include <random>

#include "engine/base/app_wide.h"

namespace engine::Random {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so we scale them ourselves.
struct Source {
  std::mt19937_64 generator{std::random_device()()};
};

uint64_t Next() {
  return AppWide<Source>().generator();
}

}  // namespace

void Seed(uint64_t seed) {
  AppWide<Source>().generator.seed(seed);
}

float Value() {
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Next() & kSteps) / kSteps;
}

float Range(float min, float max) {
  return std::lerp(min, max, Value());
}

int Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

}  // namespace engine::Random
