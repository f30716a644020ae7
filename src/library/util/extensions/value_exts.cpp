#include "library/util/extensions/value_exts.h"

#include "library/functional/match_failure.h"

namespace library {

float FloatExts::Remap(float value, float from1, float to1, float from2, float to2,
                       RemapEmptyRangeBehaviour if_empty, bool clamp) {
  if (from1 != to1) {
    const float t = (value - from1) / (to1 - from1);
    return LerpUnclamped(from2, to2, clamp ? Clamp01(t) : t);
  }
  switch (if_empty) {
    case RemapEmptyRangeBehaviour::TakeStart:
      return from2;
    case RemapEmptyRangeBehaviour::TakeEnd:
      return to2;
    case RemapEmptyRangeBehaviour::ThrowException:
      throw std::invalid_argument(fmt::format(
          "Can't remap source range [{}..{}] to target range [{}..{}] because the source range is empty!",
          from1, to1, from2, to2));
  }
  throw MatchFailure(if_empty);
}

float FloatExts::RemapClamped(float value, float from1, float to1, float from2, float to2,
                              RemapEmptyRangeBehaviour if_empty) {
  return Remap(value, from1, to1, from2, to2, if_empty, true);
}

float VectorExts::InverseLerp(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 way = b - a;
  return engine::InverseLerp(0, glm::dot(way, way), glm::dot(point - a, way));
}

std::string ColorExtention::ToStringWithHtmlTagsColoring(Color color) {
  return fmt::format("<color={0}>{0}</color>", color.ToString());
}

Bounds BoundsExts::Encapsulated(const Bounds& a, const Bounds& b) {
  return Bounds::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace library
