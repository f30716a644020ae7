#include "game/world/camera/floor.h"

#include <set>

#include "engine/base/app_wide.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

/// The sprite's copy on the pages of one of the places, or none.
SpritePtr CopyAmong(const Atlas& atlas, std::string_view name, const std::set<int>& places) {
  for (const int place : places) {
    if (SpritePtr copy = atlas.Find(name, place)) return copy;
  }
  return nullptr;
}

}  // namespace

DEFINE_TYPE(Floor) {
  FIELD(_xmasGiftsPositions);
}

void Floor::OnActivated() {
  if (!picture_groups_) picture_groups_ = PlacePictures();
  if (std::exchange(holding_, true)) return;
  for (const int group : *picture_groups_) AppWide<Atlas>().Hold(group);
}

std::vector<int> Floor::PlacePictures() {
  Atlas& atlas = AppWide<Atlas>();
  const std::vector<Handle<SpriteRenderer>> renderers =
      Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
  std::set<int> places;
  for (const Handle<SpriteRenderer>& renderer : renderers) {
    const int group = renderer->GetSprite() ? atlas.GroupOf(*renderer->GetSprite()) : -1;
    if (atlas.IsPlace(group)) places.insert(group);
  }
  // The pictures of no one place are loaded as they are drawn. The shared ones are drawn from the floor's
  // own copies where the bake made them, and are otherwise held by the floors that show them, so that a ride
  // to one loads them ahead, and let go on the others.
  std::set<int> groups = places;
  const int shared = atlas.FindGroup(Atlas::kSharedGroup);
  for (const Handle<SpriteRenderer>& renderer : renderers) {
    if (!renderer->GetSprite() || atlas.GroupOf(*renderer->GetSprite()) != shared) continue;
    SpritePtr copy = CopyAmong(atlas, renderer->GetSprite()->name, places);
    if (copy) {
      renderer->SetSprite(std::move(copy));
    } else {
      groups.insert(shared);
    }
  }
  return {groups.begin(), groups.end()};
}

void Floor::LetGoPictures() {
  if (!std::exchange(holding_, false)) return;
  for (const int group : *picture_groups_) AppWide<Atlas>().LetGo(group);
}

}  // namespace game
