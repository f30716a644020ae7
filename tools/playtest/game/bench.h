#pragma once

#include <functional>

#include "tools/playtest/session.h"

namespace playtest {

/// Takes over a screen of the bench's once it has come to rest: "menu", "floor_picker", "floor_0" and so on.
using RestStop = std::function<void(Session& session, const std::string& screen)>;

/// The window's size after "--size", if that comes next, or the device's.
Vec2i AcceptScreenSize(Words& arguments);

/// Plays through all floors as `playtest bench` does and gives its figures. With `at_rest`, that is called
/// at each screen at rest in place of the bench's own counting there.
Node PlayBench(Vec2i screen, RestStop at_rest = {});

}  // namespace playtest
