#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Whether `place` is one that some things are carried to, as a child would: a holder, a splash of mud, the
/// extinguisher's bracket or the grill.
bool WantsThings(const SceneObject& place);

/// Whether `place` wants `thing` let go there: a holder its kind of thing, the mud a sponge to rub it off,
/// the bracket its extinguisher, the grill food.
bool Wants(const SceneObject& place, const SceneObject& thing);

}  // namespace playtest
