#include "game/world/camera/floor.h"

#include <set>

#include "engine/base/app_wide.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace game {

DEFINE_TYPE(Floor) {
  FIELD(_xmasGiftsPositions);
}

void Floor::OnActivated() {
  Atlas& atlas = AppWide<Atlas>();
  if (!picture_groups_) {
    std::set<int> groups;
    for (const Handle<SpriteRenderer>& renderer :
         Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
      if (renderer->GetSprite()) groups.insert(atlas.GroupOf(*renderer->GetSprite()));
    }
    // The pictures of no one place are loaded as they are drawn. The shared ones are held by the floors that
    // show them, so that a ride to one loads them ahead, and are let go on the others.
    const int shared = atlas.FindGroup(Atlas::kSharedGroup);
    std::erase_if(groups, [&](int group) { return group != shared && !atlas.IsPlace(group); });
    picture_groups_.emplace(groups.begin(), groups.end());
  }
  if (std::exchange(holding_, true)) return;
  for (const int group : *picture_groups_) atlas.Hold(group);
}

void Floor::LetGoPictures() {
  if (!std::exchange(holding_, false)) return;
  for (const int group : *picture_groups_) AppWide<Atlas>().LetGo(group);
}

}  // namespace game
