#pragma once

// The cord of a worn thing, which keeps its wearer and their seat within `m_Radius` of `m_CenterObj`.

#include "game/game.h"

namespace game {

class Character;
class MountRefactor;

void TieWearer(Character& wearer, MountRefactor& corded);
/// Undoes the `TieWearer` of that thing, once it is off. Another cord that is still worn takes over.
void UntieWearer(Character& wearer, MountRefactor& corded);

}  // namespace game
