#include "library/util/min_max.h"

#include "engine/math/random.h"

namespace library {

DEFINE_TYPE(MinMaxFloat) {
  FIELD(min);
  FIELD(max);
}

DEFINE_TYPE(MinMaxInt) {
  FIELD(min);
  FIELD(max);
}

DEFINE_TYPE(MinMaxVector3) {
  FIELD(min);
  FIELD(max);
}

DEFINE_TYPE(MinMaxColor) {
  FIELD(min);
  FIELD(max);
}

DEFINE_TYPE(MinMaxVector2) {
  FIELD_AS(min, "_min");
  FIELD_AS(max, "_max");
}

float MinMaxFloat::Random() const {
  return Random::Range(min, max);
}

std::vector<std::string> MinMaxFloat::GetDiff(MinMaxFloat other) const {
  std::vector<std::string> differences;
  if (min != other.min) differences.push_back("min: diff");
  if (max != other.max) differences.push_back("max: diff");
  return differences;
}

int MinMaxInt::Random() const {
  return Random::Range(min, max + 1);
}

// Braces fix the order of the draws: x, y, z.
Vec2 MinMaxVector2::Random() const {
  return Vec2{Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

Vec3 MinMaxVector3::Random() const {
  return Vec3{Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

Color MinMaxColor::Random() const {
  return Lerp(Random::Value());
}

}  // namespace library
