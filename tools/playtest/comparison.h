#pragma once

#include "engine/data/node.h"
#include "tools/playtest/condition.h"

namespace playtest {

/// Holds `actual` against "= VALUE [within TOLERANCE]", "!= VALUE", "< NUMBER" or "> NUMBER". `subject` names
/// it.
Verdict Compare(std::string_view subject, const Node& actual, Words& words);

}  // namespace playtest
