#include "engine/base/app_wide.h"
#include "engine/render/atlas.h"
#include "tools/playtest/comparison.h"

namespace playtest {
namespace {

/// "pages shared = 0": how many pages of a group of the atlas the texture holds, by the group's name.
Verdict PagesHeld(Session&, Words& words) {
  const std::string name = words.Next("a group of pictures");
  const Atlas& atlas = AppWide<Atlas>();
  const int group = atlas.FindGroup(name);
  if (group < 0) throw Failure("the atlas has no group of pictures called {}", name);
  return Compare(fmt::format("the pages held of '{}'", name), WriteValue(atlas.PagesHeld(group)), words);
}

const Rows<Condition> kConditions{{"pages", PagesHeld}};

}  // namespace
}  // namespace playtest
