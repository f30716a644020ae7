#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"

namespace engine {

/// Knows the running renderers, and tells their objects when they come into view. That needs no GL, so the
/// game plays the same whether or not frames are drawn. Culling reads dense rows of what it needs, by slot,
/// and those are kept up to date by notices, so that a camera touches only the renderers that it may see.
class Renderer::Roster {
 public:
  Roster() {
    Engine::At(Stage::Draw, [this] { AnnounceArrivals(); });
  }

  std::span<Renderer* const> All() const { return running_; }

  void Add(Renderer& renderer) {
    renderer.slot_ = running_.size();
    running_.push_back(&renderer);
    layers_.push_back(static_cast<uint8_t>(renderer.Owner().Layer()));
    reaches_.push_back({.kept = renderer.KeepsBounds()});
    renderer.waking_ = ++wakings_;
    watched_.push_back({renderer, renderer.waking_});
  }

  bool Holds(const Renderer& renderer) const {
    return renderer.slot_ < running_.size() && running_[renderer.slot_] == &renderer;
  }

  void Remove(Renderer& renderer) {
    if (!Holds(renderer)) return;
    running_[renderer.slot_] = running_.back();
    layers_[renderer.slot_] = layers_.back();
    reaches_[renderer.slot_] = reaches_.back();
    running_.back()->slot_ = renderer.slot_;
    running_.pop_back();
    layers_.pop_back();
    reaches_.pop_back();
    renderer.waking_ = 0;
  }

  void Forget(const Renderer& renderer) {
    if (Holds(renderer)) reaches_[renderer.slot_].fresh = false;
  }

  void Relayer(const Renderer& renderer) {
    if (Holds(renderer)) layers_[renderer.slot_] = static_cast<uint8_t>(renderer.Owner().Layer());
  }

  void FindIn(Rect area, LayerMask layers, std::vector<Renderer*>& found) {
    for (size_t slot = 0; slot < running_.size(); ++slot) {
      if (AppearsIn(slot, area, layers)) found.push_back(running_[slot]);
    }
  }

  /// `Renderer::AppearsIn` for the renderer in `slot`.
  bool AppearsIn(size_t slot, Rect area, LayerMask layers) {
    if (!layers.Contains(layers_[slot])) return false;
    const Reach& reach = Refreshed(slot);
    return reach.anywhere || reach.area.Overlaps(area);
  }

 private:
  /// Where a renderer draws, as culling last worked it out.
  struct Reach {
    Rect area;
    bool anywhere = false;  ///< It has no bounds and is never culled.
    bool kept = false;      ///< Its bounds hold until a notice says otherwise.
    bool fresh = false;     ///< No notice has come since they were worked out.
  };

  struct Watched {
    Handle<Renderer> renderer;
    uint64_t waking;
    bool visible = false;

    bool IsRunning() const { return renderer && renderer->waking_ == waking; }
  };

  static bool HasAudience(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      if (object.ComponentAt(i).WatchesVisibility()) return true;
    }
    return false;
  }

  const Reach& Refreshed(size_t slot) {
    Reach& reach = reaches_[slot];
    if (reach.fresh && !IsStale(slot)) return reach;
    const std::optional<Rect> bounds = running_[slot]->WorldBounds();
    reach.area = bounds.value_or(Rect());
    reach.anywhere = !bounds;
    reach.fresh = reach.kept;
    return reach;
  }

  /// A debug build checks every kept bounds that it reads, so that a change without a notice shows up in the
  /// tests. The object has not moved since they were worked out, so asking again changes nothing.
  bool IsStale([[maybe_unused]] size_t slot) const {
#ifdef NDEBUG
    return false;
#else
    const Reach& reach = reaches_[slot];
    const std::optional<Rect> bounds = running_[slot]->WorldBounds();
    if (bounds.has_value() != !reach.anywhere || (bounds && *bounds != reach.area)) {
      LogError(fmt::format("'{}' changed its bounds without telling", running_[slot]->Name()));
      return true;
    }
    return false;
#endif
  }

  void AnnounceArrivals() {
    std::erase_if(watched_, [](const Watched& watched) {
      return !watched.IsRunning() || !HasAudience(watched.renderer->Owner());
    });
    for (size_t i = 0; i < watched_.size(); ++i) {
      const Handle<Renderer> renderer = watched_[i].renderer;
      const bool visible = watched_[i].IsRunning() && renderer->IsVisible();
      if (std::exchange(watched_[i].visible, visible) || !visible) continue;
      renderer->Owner().NotifyComponents([](Component& component) { component.OnBecameVisible(); });
    }
  }

  std::vector<Renderer*> running_;
  std::vector<uint8_t> layers_;  ///< Apart from the rest, so that a camera of other layers reads little.
  std::vector<Reach> reaches_;
  std::vector<Watched> watched_;
  uint64_t wakings_ = 0;
};

DEFINE_TYPE(Renderer) {
  FIELD(material);
  FIELD(queue);
}

std::span<Renderer* const> Renderer::All() {
  return AppWide<Roster>().All();
}

void Renderer::FindIn(Rect area, LayerMask layers, std::vector<Renderer*>& found) {
  AppWide<Roster>().FindIn(area, layers, found);
}

const MaterialPtr& Renderer::OwnMaterial() {
  if (!material || !material->is_private) {
    material = std::make_shared<Material>(material ? *material : Material());
    material->is_private = true;
  }
  return material;
}

std::optional<Rect> Renderer::WorldBounds() const {
  const std::optional<Rect> local = LocalBounds();
  return local ? BoundsUnder(Owner().LocalToWorld(), *local) : local;
}

bool Renderer::AppearsIn(Rect area, LayerMask layers) const {
  if (auto* roster = ExistingAppWide<Roster>(); roster && roster->Holds(*this)) {
    return roster->AppearsIn(slot_, area, layers);
  }
  if (!layers.Contains(Owner().Layer())) return false;
  const std::optional<Rect> bounds = WorldBounds();
  return !bounds || bounds->Overlaps(area);
}

bool Renderer::IsVisible() const {
  return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [this](const Camera* camera) {
           return AppearsIn(camera->WorldRect(), camera->layers);
         });
}

// The level is upright on the screen, so a liquid stays flat while its cup tilts.
std::array<std::pair<Rect, Color>, 2> Renderer::SplitAtLevel(const DrawList& list) const {
  const Rect whole = list.ToPixels(LocalBounds().value_or(Rect()));
  const int axis = material->effect == Material::Effect::Level ? 1 : 0;
  Vec2 filled_max = whole.Max(), rest_min = whole.Min();
  filled_max[axis] = rest_min[axis] = Lerp(whole.Min()[axis], whole.Max()[axis], material->alpha);
  return {{{Rect::FromCorners(whole.Min(), filled_max), material->color * material->color_under},
           {Rect::FromCorners(rest_min, whole.Max()), material->color * material->color_over}}};
}

void Renderer::OnActivated() {
  AppWide<Roster>().Add(*this);
}

void Renderer::OnDeactivated() {
  if (auto* roster = ExistingAppWide<Roster>()) roster->Remove(*this);
}

void Renderer::OnMoved() {
  BoundsChanged();
}

void Renderer::OnLayerChanged() {
  if (auto* roster = ExistingAppWide<Roster>()) roster->Relayer(*this);
}

// An animation may have written what the bounds are made of.
void Renderer::OnFieldsChanged() {
  BoundsChanged();
}

void Renderer::BoundsChanged() {
  if (auto* roster = ExistingAppWide<Roster>()) roster->Forget(*this);
}

}  // namespace engine
