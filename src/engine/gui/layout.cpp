/*
 * Queues the outermost objects whose layout has changed and rebuilds them at the layout stage.
 * `MarkDirty` climbs to such a root and adds it to the app-wide `due` list; `Flush` hands the
 * listed roots to `RebuildNow`, which measures and arranges one axis after the other. Arranging
 * resizes rectangles, and a new size calls `MarkDirty` again, so `running` marks the object being
 * rebuilt and requests from within it are dropped.
 */
#include "engine/gui/layout.h"

#include "engine/engine.h"
#include "engine/gui/widget.h"

namespace engine::Layout {
namespace {

/// Layouts that keep unsettling each other get the rest of their turns in the next frame.
constexpr int kMostRounds = 8;

struct Rebuilds {
  Rebuilds() { Engine::At(Stage::Layout, Flush); }

  std::vector<Handle<SceneObject>> due;
  Handle<SceneObject> running;
};

void Measure(SceneObject& object, Axis axis) {
  if (!object.IsActiveInHierarchy()) return;
  for (int i = 0; i < object.ChildCount(); ++i) Measure(object.Child(i), axis);
  ForEachRunning<ILayoutElement>(object, [axis](ILayoutElement& element) {
    Guarded([&] { axis == kHorizontal ? element.OnMeasureHorizontal() : element.OnMeasureVertical(); });
  });
}

void Arrange(SceneObject& object, Axis axis) {
  if (!object.IsActiveInHierarchy()) return;
  const auto arrange = [axis](ILayoutController& controller) {
    Guarded([&] { axis == kHorizontal ? controller.OnArrangeHorizontal() : controller.OnArrangeVertical(); });
  };
  ForEachRunning<ILayoutSelfController>(object, arrange);
  ForEachRunning<ILayoutGroup>(object, arrange);
  for (int i = 0; i < object.ChildCount(); ++i) Arrange(object.Child(i), axis);
}

// Pairs compare by priority first and by value second: (0, 80) against (1, 50) gives 50, while 80
// and 50 at equal priority give 80. Negative wishes are skipped, so an element of high priority
// can leave one open to the others; if none is stated, the result is 0.
float Strongest(const SceneObject& object, Axis axis, float LayoutSizes::*wish) {
  std::pair strongest(std::numeric_limits<int>::min(), 0.f);
  ForEachRunning<ILayoutElement>(object, [&](const ILayoutElement& element) {
    const float value = element.Sizes(axis).*wish;
    if (value >= 0) strongest = std::max(strongest, {element.LayoutPriority(), value});
  });
  return strongest.second;
}

bool ArrangesWithin(const SceneObject& object) {
  bool any = false;
  ForEachRunning<ILayoutController>(
      object, [&](const ILayoutController& controller) { any |= controller.ArrangesWithin(); });
  return any;
}

/// The outermost object whose layout a change of `object` unsettles: up through the groups that place it, and
/// on to any controller that reaches within.
SceneObject* RootOf(SceneObject& object) {
  SceneObject* root = &object;
  for (SceneObject* above = object.Parent().Get(); above; above = above->Parent().Get()) {
    // A group places only its direct children, so it counts just when it sits directly above the
    // root found so far. The climb goes on past a gap, since a controller further up may still
    // reach within.
    const bool places_root = above == root->Parent().Get() && FirstRunning<ILayoutGroup>(*above);
    if (places_root || ArrangesWithin(*above)) root = above;
  }
  return root;
}

}  // namespace

void MarkDirty(SceneObject& object) {
  SceneObject* root = RootOf(object);
  if (!FirstRunning<ILayoutController>(*root)) return;

  Rebuilds& rebuilds = AppWide<Rebuilds>();
  if (rebuilds.running && root->IsWithin(*rebuilds.running)) return;
  if (std::ranges::count(rebuilds.due, Handle(root)) == 0) rebuilds.due.emplace_back(root);
}

void RebuildNow(SceneObject& object) {
  Rebuilds& rebuilds = AppWide<Rebuilds>();
  // This rebuild covers the roots within `object`. They leave the list before it starts, so that
  // requests made meanwhile for other roots stay.
  std::erase_if(rebuilds.due,
                [&](const Handle<SceneObject>& root) { return !root || root->IsWithin(object); });
  // Put back at the end, because a callback may start one rebuild inside another.
  const Handle<SceneObject> outer = std::exchange(rebuilds.running, object);
  for (const Axis axis : {kHorizontal, kVertical}) {
    Measure(object, axis);
    Arrange(object, axis);
  }
  rebuilds.running = outer;
}

void Flush() {
  auto& due = AppWide<Rebuilds>().due;
  for (int round = 0; round < kMostRounds && !due.empty(); ++round) {
    // A copy, because `RebuildNow` erases from the list and callbacks may add to it. The count
    // skips roots that an earlier rebuild of this round has already covered.
    for (const Handle<SceneObject>& root : std::vector(due)) {
      if (root && std::ranges::count(due, root) > 0) RebuildNow(*root);
    }
    // A dead root is never rebuilt, so left in the list it would use up the remaining rounds.
    std::erase_if(due, [](const Handle<SceneObject>& root) { return !root; });
  }
}

LayoutSizes SizesOf(const SceneObject& object, Axis axis) {
  const float min = Strongest(object, axis, &LayoutSizes::min);
  // A minimum of 100 with a preference of 60 prefers 100, so the range between them never runs
  // backwards.
  return {min, std::max(min, Strongest(object, axis, &LayoutSizes::preferred)),
          Strongest(object, axis, &LayoutSizes::flexible)};
}

}  // namespace engine::Layout
