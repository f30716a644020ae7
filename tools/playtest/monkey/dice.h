#pragma once

#include <random>

#include "engine/math/vector.h"

namespace playtest {

/// The monkey's own source of chance, apart from the game's.
class Dice {
 public:
  explicit Dice(uint64_t seed) : generator_(seed) {}

  /// From `min` to `max`, both included.
  int Between(int min, int max) {
    return min + static_cast<int>(generator_() % static_cast<uint64_t>(max - min + 1));
  }
  bool OneIn(int count) { return Between(1, count) == 1; }
  float Fraction() { return static_cast<float>(Between(0, 9999)) / 10000; }
  engine::Vec2 PointIn(engine::Vec2 size) { return size * engine::Vec2{Fraction(), Fraction()}; }

  /// An empty item if there are none.
  template <class List>
  auto Among(const List& items) {
    return items.empty() ? typename List::value_type()
                         : items[Between(0, static_cast<int>(items.size()) - 1)];
  }
  /// Of two items drawn, the one that `score` rates lower, so that the seldom met come up more often.
  template <class List, class Score>
  auto AmongTheLeast(const List& items, const Score& score) {
    const auto one = Among(items), other = Among(items);
    return items.empty() || score(*one) <= score(*other) ? one : other;
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace playtest
