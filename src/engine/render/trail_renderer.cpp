#include "engine/render/trail_renderer.h"

namespace engine {

DEFINE_TYPE(TrailRenderer) {
  FIELD(time);
  FIELD(min_distance);
  OPERATION(Clear);
}

void TrailRenderer::Clear() {
  points.clear();
  ages_.clear();
}

void TrailRenderer::OnActivated() {
  LineRenderer::OnActivated();
  Clear();
}

// The first point rides on the object, and is left behind once it is far enough from the second.
void TrailRenderer::OnLateFrame() {
  for (float& age : ages_) age += Time::Delta();
  if (points.size() < 2 || Distance2D(points[0], points[1]) >= min_distance) {
    points.emplace(points.begin());
    ages_.emplace(ages_.begin());
  }
  points[0] = Position();
  ages_[0] = 0;
  DropExpired();
}

// The last point slides towards its neighbour, so that the tail shrinks evenly.
void TrailRenderer::DropExpired() {
  while (ages_.size() > 1 && ages_.back() > time) {
    const size_t last = ages_.size() - 1;
    if (ages_[last - 1] < time) {
      points[last] = Lerp(points[last - 1], points[last], InverseLerp(ages_[last - 1], ages_[last], time));
      ages_[last] = time;
    } else {
      points.pop_back();
      ages_.pop_back();
    }
  }
}

}  // namespace engine
