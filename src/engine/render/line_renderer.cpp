#include "engine/render/line_renderer.h"

#include "engine/render/bounds.h"
#include "engine/render/stroke.h"

namespace engine {

DEFINE_TYPE(LineRenderer) {
  FIELD(points);
  FIELD(world_space);
  FIELD(width);
  FIELD(end_width);
  FIELD(color);
  FIELD(end_color);
}

void LineRenderer::SetPoint(size_t index, Vec3 point) {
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
  return bounds ? Grown(*bounds, std::max(width, end_width.value_or(0)) / 2)
                : Rect::FromCenter(Position(), {});
}

void LineRenderer::Draw(DrawList& list) {
  world_points_.clear();
  for (const Vec3& point : points) world_points_.push_back(ToWorld(point));
  const Color tint = material ? material->Tint() : Color();
  list.SetTransform(Mat4(1));
  AddStroke(list, world_points_,
            {width, end_width.value_or(width), color * tint, end_color.value_or(color) * tint},
            material ? material->texture.get() : nullptr);
}

}  // namespace engine
