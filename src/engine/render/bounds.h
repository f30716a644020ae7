#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace engine {

/// The upright rectangle around `rect` once it has been transformed and is seen along z.
inline Rect BoundsUnder(const Mat4& transform, Rect rect) {
  const Vec2 x_axis = transform[0], y_axis = transform[1], center = rect.Center();
  return Rect::FromCenter(x_axis * center.x + y_axis * center.y + Vec2(transform[3]),
                          glm::abs(x_axis * rect.width) + glm::abs(y_axis * rect.height));
}

/// Grows `bounds`, which may be none yet, to take in `more`.
inline void Enclose(std::optional<Rect>& bounds, Rect more) {
  bounds = bounds
               ? Rect::FromCorners(glm::min(bounds->Min(), more.Min()), glm::max(bounds->Max(), more.Max()))
               : more;
}

inline Rect Grown(Rect rect, float margin) {
  return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

}  // namespace engine
