/*
 * Keeps the wearer of a corded thing near the centre that its cord is fixed to. Tying raises the
 * wearer's limiter count, marks the thing and copies its cord; untying reverses this, or hands
 * over to another cord.
 */
#include "game/world/mounts/tether.h"

#include <utility>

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

void TieWearer(Character& wearer, MountRefactor& corded) {
  wearer.LimitRadius(true);
  corded.ties_wearer = true;
  FollowCord(wearer, corded);
}

void UntieWearer(Character& wearer, MountRefactor& corded) {
  // Clearing the mark first means that a second call stops here, so the count drops once, and the
  // search below passes over this thing.
  if (!std::exchange(corded.ties_wearer, false)) return;
  wearer.LimitRadius(false);
  for (const auto& other : wearer.GetComponentsInChildren<MountRefactor>(Inactive::Include)) {
    if (other->ties_wearer && other->m_IsMounted) return FollowCord(wearer, *other);
  }
  wearer.m_LimitRadius = false;
  wearer.m_CanChangeFloor = true;
  if (const auto seat = wearer.Seat()) seat->Untether();
}

}  // namespace game
