#include "game/world/camera/ride_view.h"

#include <algorithm>

#include "engine/base/app_wide.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

float Gap(float low, float high, float other_low, float other_high) {
  return std::max({other_low - high, low - other_high, 0.f});
}

float Distance(Rect one, Rect other) {
  return glm::length(
      Vec2(Gap(one.x, one.Max().x, other.x, other.Max().x), Gap(one.y, one.Max().y, other.y, other.Max().y)));
}

}  // namespace

// On each axis the view overlaps the bounds over one stretch of the way, or over all or none of it if it
// does not move along that axis.
float FirstSeen(Rect from, Rect to, Rect bounds) {
  float first = 0, last = 1;
  for (int axis = 0; axis < 2 && first < last; ++axis) {
    const float start = from.Min()[axis], shift = to.Min()[axis] - start;
    // Where the view's low edge may be for the view to overlap the bounds.
    const float low = bounds.Min()[axis] - from.Size()[axis], high = bounds.Max()[axis];
    if (shift == 0) {
      if (start <= low || start >= high) last = first;
      continue;
    }
    const float enters = (low - start) / shift, leaves = (high - start) / shift;
    first = std::max(first, std::min(enters, leaves));
    last = std::min(last, std::max(enters, leaves));
  }
  return first < last ? first : 1 + Distance(to, bounds);
}

void LoadInOrderSeen(std::span<SceneObject* const> floors, Rect from, Rect to) {
  std::vector<std::pair<float, const Sprite*>> seen;
  std::vector<const Sprite*> sprites;
  for (const SceneObject* floor : floors) {
    for (const Handle<Renderer>& renderer : floor->GetComponentsInChildren<Renderer>()) {
      const std::optional<Rect> bounds = renderer->WorldBounds();
      if (!bounds) continue;
      sprites.clear();
      renderer->AppendSprites(sprites);
      const float when = FirstSeen(from, to, *bounds);
      for (const Sprite* sprite : sprites) seen.emplace_back(when, sprite);
    }
  }
  std::ranges::stable_sort(seen, {}, &std::pair<float, const Sprite*>::first);
  sprites.clear();
  for (const auto& [when, sprite] : seen) sprites.push_back(sprite);
  AppWide<Atlas>().LoadFirst(sprites);
}

}  // namespace game
