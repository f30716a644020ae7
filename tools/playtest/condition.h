#pragma once

#include "tools/playtest/session.h"
#include "tools/playtest/table.h"

namespace playtest {

struct Verdict {
  bool holds;
  /// How things stand, for whoever expected otherwise.
  std::string found;
};

/// Reads the rest of its line and judges it, afresh in each frame of a wait. It changes nothing.
using Condition = Verdict (*)(Session&, Words&);

/// Judges the condition that the next word names.
inline Verdict Judge(Session& session, Words& words) {
  return NextRow<Condition>(words, "a condition")(session, words);
}

/// Plays frames until `judge` is content. Throws a `Failure` after `seconds`.
void WaitUntil(Session& session, const std::function<Verdict()>& judge, float seconds);

}  // namespace playtest
