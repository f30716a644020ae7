#include "engine/base/quick_cast.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace engine
