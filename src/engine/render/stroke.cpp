#include "engine/render/stroke.h"

#include <optional>

namespace engine {
namespace {

/// The largest turn, in radians, that is drawn without rounding.
constexpr float kArcStep = kPi / 10;

Vec2 Direction(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

/// Sweeps one half of a line's width, from its middle to its edge, along the line.
class Brush {
 public:
  /// `side` is 1 for the left half and -1 for the right.
  Brush(std::vector<Corner>& quads, const Stroke& stroke, float pixel, float side)
      : quads_(quads), stroke_(stroke), side_(side), pixel_(pixel) {}

  void Begin(Vec2 point, float heading) {
    heading_ = heading;
    Turn(point, 0, heading + side_ * kPi / 2, -side_ * kPi / 2);
  }

  /// Arrives at a point, `progress` of the way along, and leaves it in a new direction.
  void Pass(Vec2 point, float progress, float heading) {
    const float turn = DeltaAngle(heading_ * kRadToDeg, heading * kRadToDeg) * kDegToRad;
    if (std::abs(turn) > kArcStep) {
      Turn(point, progress, heading_, turn);
    } else {
      Stamp(point, progress, heading_ + turn / 2);
    }
    heading_ = heading;
  }

  void End(Vec2 point) { Turn(point, 1, heading_, -side_ * kPi / 2); }

 private:
  struct Section {
    Corner middle, solid, clear;
  };

  void Turn(Vec2 point, float progress, float from, float turn) {
    const int steps = std::max(CeilToInt(std::abs(turn) / kArcStep), 1);
    for (int i = 0; i <= steps; ++i) Stamp(point, progress, from + turn * i / steps);
  }

  // The edge fades out over one pixel. A line thinner than that grows fainter instead of breaking up.
  void Stamp(Vec2 point, float progress, float heading) {
    const float width = std::max(Lerp(stroke_.start_width, stroke_.end_width, progress), 0.f);
    Color color = Lerp(stroke_.start_color, stroke_.end_color, progress);
    color.a *= std::min(width / pixel_, 1.f);
    const float solid = std::max(width - pixel_, 0.f) / 2;
    const Vec2 out = Direction(heading + side_ * kPi / 2), edge_uv(progress, 0.5f + side_ / 2);
    const Section next{{WithZ(point, 0), {progress, 0.5f}, color},
                       {WithZ(point + out * solid, 0), edge_uv, color},
                       {WithZ(point + out * (solid + pixel_), 0), edge_uv, color.WithAlpha(0)}};
    if (last_) {
      quads_.insert(quads_.end(), {last_->middle, last_->solid, next.solid, next.middle});
      quads_.insert(quads_.end(), {last_->solid, last_->clear, next.clear, next.solid});
    }
    last_ = next;
  }

  std::vector<Corner>& quads_;
  const Stroke& stroke_;
  float side_, pixel_, heading_ = 0;
  std::optional<Section> last_;
};

}  // namespace

void OutlineStroke(std::span<const Vec3> points, const Stroke& stroke, float pixels_per_unit,
                   std::vector<Corner>& quads) {
  quads.clear();
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance2D(points[i - 1], points[i]);
  if (!(length > 0 && pixels_per_unit > 0)) return;

  for (const float side : {1.f, -1.f}) {
    Brush brush(quads, stroke, 1 / pixels_per_unit, side);
    float covered = 0;
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], step = Vec2(points[i]) - from;
      if (glm::length(step) <= length * 1e-6f) continue;
      const float heading = std::atan2(step.y, step.x);
      covered == 0 ? brush.Begin(from, heading) : brush.Pass(from, covered / length, heading);
      covered += glm::length(step);
    }
    brush.End(points.back());
  }
}

}  // namespace engine
