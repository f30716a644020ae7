#pragma once

// The cord of a worn thing, which keeps its wearer and their seat within `m_Radius` of `m_CenterObj`.

#include "game/game.h"

namespace game {

class Character;
class MountRefactor;

void TieWearer(Character& wearer, const MountRefactor& corded);
/// Undoes one `TieWearer`, once that thing is off. Another cord that is still worn takes over.
void UntieWearer(Character& wearer);

}  // namespace game
