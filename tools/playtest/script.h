#pragma once

#include "tools/playtest/session.h"
#include "tools/playtest/table.h"

namespace playtest {

/// Reads the rest of its line and acts on it. A verb starts the app, with `Session::Start`, if it needs it
/// running.
using Verb = void (*)(Session&, Words&);

/// Plays one line, so that a verb can be made of others.
void PlayLine(Session& session, std::string_view line);

/// Plays a script to its end and quits the app. Throws a `Failure` that gives `name` and the line.
void Play(Session& session, std::string_view script, std::string_view name);

}  // namespace playtest
