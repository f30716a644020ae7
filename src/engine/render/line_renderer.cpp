/*
 * Draws a line through points as quads that are worked out in world space and kept until something
 * they depend on changes. Draw asks Outlined for the quads, which compares the points, stroke and
 * scale with those of the last outline and calls OutlineStroke only on a difference.
 */
#include "engine/render/line_renderer.h"

#include <bit>

#include "engine/render/bounds.h"

namespace engine {
namespace {

/// Bit for bit, since even the sign of a zero can turn a heading by a whole turn.
bool AreSame(std::span<const Vec3> a, std::span<const Vec3> b) {
  return std::ranges::equal(a, b, [](Vec3 p, Vec3 q) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    return bits(p.x) == bits(q.x) && bits(p.y) == bits(q.y) && bits(p.z) == bits(q.z);
  });
}

}  // namespace

DEFINE_TYPE(LineRenderer) {
  FIELD(points);
  FIELD(world_space);
  FIELD(width);
  FIELD(end_width);
  FIELD(color);
  FIELD(end_color);
}

void LineRenderer::SetPoint(size_t index, Vec3 point) {
  // The gap is filled with the new point: setting index 3 in a list of one makes points 1 to 3 all
  // equal to it.
  if (index >= points.size()) points.resize(index + 1, point);
  points[index] = point;
}

float LineRenderer::Depth() const {
  if (points.empty()) return Renderer::Depth();
  float sum = 0;
  for (const Vec3& point : points) sum += ToWorld(point).z;
  return sum / static_cast<float>(points.size());
}

std::optional<Rect> LineRenderer::WorldBounds() const {
  std::optional<Rect> bounds;
  for (const Vec3& point : points) Enclose(bounds, Rect::FromCenter(ToWorld(point), {}));
  // Half the wider end on every side: widths 0.1 and 0.3 grow the bounds by 0.15.
  return bounds ? Grown(*bounds, std::max(width, end_width.value_or(0)) / 2)
                : Rect::FromCenter(Position(), {});
}

void LineRenderer::Draw(DrawList& list) {
  const Sprite* sprite = material ? material->texture.get() : nullptr;
  // The quads are in world space already, so the owner's transform must not be applied again.
  list.SetTransform(Mat4(1));
  const std::vector<Corner>& quads = Outlined(list.PixelsPerUnit()).quads;
  for (size_t i = 0; i + 4 <= quads.size(); i += 4) list.AddPolygon(sprite, {&quads[i], 4});
}

const LineRenderer::Outline& LineRenderer::Outlined(float pixels_per_unit) {
  world_points_.clear();
  for (const Vec3& point : points) world_points_.push_back(ToWorld(point));
  const Color tint = material ? material->Tint() : Color();
  const Stroke stroke{width, end_width.value_or(width), color * tint, end_color.value_or(color) * tint};
  if (AreSame(world_points_, outline_.points) && stroke == outline_.stroke &&
      pixels_per_unit == outline_.pixels_per_unit) {
    return outline_;
  }
  // Swapping keeps the memory of both lists; the old points left in world_points_ are cleared by
  // the next call.
  outline_.points.swap(world_points_);
  outline_.stroke = stroke;
  outline_.pixels_per_unit = pixels_per_unit;
  OutlineStroke(outline_.points, stroke, pixels_per_unit, outline_.quads);
  return outline_;
}

}  // namespace engine
