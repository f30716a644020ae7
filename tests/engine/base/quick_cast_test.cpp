#include "engine/base/quick_cast.h"

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Thing {
  virtual ~Thing() = default;
  int weight = 1;
};
struct Shining {
  virtual ~Shining() = default;
  int brightness = 2;
};
struct Lamp : Thing, Shining {};
struct Stone : Thing {};
struct Torch : Stone, Shining {
  double fuel = 3;
};

TEST(QuickCast, AgreesWithDynamicCastForEachClassAgain) {
  Lamp lamp;
  Stone stone;
  Torch torch;
  const Thing* things[] = {&lamp, &stone, &torch, &lamp, &torch, &stone, nullptr};
  for (const Thing* thing : things) {
    // The interface lies behind the first base, at a different offset in each class.
    EXPECT_EQ(QuickCast<const Shining>(thing), dynamic_cast<const Shining*>(thing));
    EXPECT_EQ(QuickCast<const Stone>(thing), dynamic_cast<const Stone*>(thing));
  }
  Shining* shining = &torch;
  EXPECT_EQ(QuickCast<Torch>(shining), &torch);
  EXPECT_EQ(QuickCast<Torch>(shining)->fuel, 3);
  EXPECT_EQ(QuickCast<Lamp>(shining), nullptr);
}

/// Odd classes put the interface behind a base of their own, so that their offsets differ from the even
/// ones'.
template <int kIndex>
struct Numbered : std::conditional_t<kIndex % 2 == 0, Thing, Stone>, Shining {};

template <int... kIndices>
std::vector<std::unique_ptr<Thing>> MakeNumbered(std::integer_sequence<int, kIndices...>) {
  std::vector<std::unique_ptr<Thing>> things;
  (things.push_back(std::make_unique<Numbered<kIndices>>()), ...);
  return things;
}

TEST(QuickCast, StaysRightWhenMoreClassesTakeTurnsThanItKeepsAtHand) {
  const auto things = MakeNumbered(std::make_integer_sequence<int, 100>());
  for (int round = 0; round < 3; ++round) {
    for (const auto& thing : things) {
      EXPECT_EQ(QuickCast<Shining>(thing.get()), dynamic_cast<Shining*>(thing.get()));
      EXPECT_EQ(QuickCast<Stone>(thing.get()), dynamic_cast<Stone*>(thing.get()));
    }
  }
}

}  // namespace
}  // namespace engine
