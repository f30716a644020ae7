#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"

namespace engine {

/// Knows the running renderers, and tells their objects when they come into view. That needs no GL, so the
/// game plays the same whether or not frames are drawn.
class Renderer::Roster {
 public:
  Roster() {
    Engine::At(Stage::Draw, [this] { AnnounceArrivals(); });
  }

  std::span<Renderer* const> All() const { return running_; }

  void Add(Renderer& renderer) {
    renderer.slot_ = running_.size();
    running_.push_back(&renderer);
    renderer.waking_ = ++wakings_;
    watched_.push_back({renderer, renderer.waking_});
  }

  void Remove(Renderer& renderer) {
    if (renderer.slot_ >= running_.size() || running_[renderer.slot_] != &renderer) return;
    running_[renderer.slot_] = running_.back();
    running_.back()->slot_ = renderer.slot_;
    running_.pop_back();
    renderer.waking_ = 0;
  }

 private:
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

}  // namespace engine
