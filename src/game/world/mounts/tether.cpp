#include "game/world/mounts/tether.h"

#include "game/world/characters/character.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/mount_refactor.h"

namespace game {
namespace {

void FollowCord(Character& wearer, const MountRefactor& corded) {
  wearer.m_Radius = corded.m_Radius;
  wearer.m_CenterObj = corded.m_CenterObj;
  wearer.m_LimitRadius = true;
  wearer.m_CanChangeFloor = false;
  if (const auto seat = wearer.Seat()) seat->TetherLike(wearer);
}

}  // namespace

void TieWearer(Character& wearer, const MountRefactor& corded) {
  wearer.LimitRadius(true);
  FollowCord(wearer, corded);
}

void UntieWearer(Character& wearer) {
  wearer.LimitRadius(false);
  for (const auto& other : wearer.GetComponentsInChildren<MountRefactor>(Inactive::Include)) {
    if (wearer.IsLimited() && other->m_IsMounted && other->m_CenterObj) return FollowCord(wearer, *other);
  }
  wearer.m_LimitRadius = false;
  wearer.m_CanChangeFloor = true;
  if (const auto seat = wearer.Seat()) seat->Untether();
}

}  // namespace game
