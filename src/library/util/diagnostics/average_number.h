#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace library {

/// The mean of the last few numbers.
class AverageNumber {
 public:
  explicit AverageNumber(int count) : numbers(count) {}

  /// A number that leaves no finite sum starts the mean afresh.
  void Add(float number) {
    sum = sum - numbers.at(index) + number;
    numbers[index] = number;
    index = (index + 1) % numbers.size();
    addedCount = std::min(addedCount + 1, numbers.size());
    if (!std::isfinite(sum)) *this = AverageNumber(static_cast<int>(numbers.size()));
  }
  float average() const { return addedCount == 0 ? 0 : sum / static_cast<float>(addedCount); }

 private:
  std::vector<float> numbers;
  float sum = 0;
  size_t index = 0, addedCount = 0;
};

}  // namespace library
