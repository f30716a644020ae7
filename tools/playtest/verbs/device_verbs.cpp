/*
 * Holds the script verbs that arrange the device and run the app's life from start to quit.
 * Language, date, first launch and settings go into the session's set-up and are refused while the
 * app runs; a seed or a size is also stored there, but reaches a running app at once. Minimising
 * and taking a screenshot start the app themselves. Handlers are found by name through the table
 * at the end.
 */
#include <ranges>

#include "engine/data/yaml.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/painter.h"
#include "tools/playtest/script.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

// A part that is no number counts as 0, and since no month or day is 0, "2026-xx-24" yields
// nothing.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  const auto number = [&](int index) { return ParseNumber<uint16_t>(parts[index]).value_or(0); };
  const auto date = std::chrono::year(number(0)) / number(1) / number(2);
  // The check comes before the conversion because `sys_days` would roll an impossible day over:
  // 2026-02-30 would turn into 2 March.
  return date.ok() ? std::optional<std::chrono::sys_days>(date) : std::nullopt;
}

Session::SetUp& SetUpOf(Session& session) {
  if (session.IsRunning()) throw Failure("this belongs ahead of the app's start, or after \"quit\"");
  return session.set_up;
}

void Language(Session& session, Words& words) {
  SetUpOf(session).device.language = NextParsed(words, "a language", Locale::ParseLanguage);
}

void Date(Session& session, Words& words) {
  // Noon rather than midnight: a time zone less than twelve hours from UTC still sees the same
  // calendar date.
  SetUpOf(session).date = NextParsed(words, "a date such as 2026-12-24", ParseDate) + std::chrono::hours(12);
}

void FirstLaunch(Session& session, Words& words) {
  words.Require("launch");
  SetUpOf(session).first_launch = true;
}

void Setting(Session& session, Words& words) {
  const std::string name = words.Next("a setting's name");
  Node value = ParseYaml(words.Next("a value"), name);
  const std::vector<std::string_view> keys = Split(name, '.');
  // Wraps the value from the innermost key outwards. For "a.b" and 5 the first pass makes {b: 5}
  // and the second {a: {b: 5}}, which can then be merged with the settings of earlier lines.
  for (const std::string_view key : keys | std::views::reverse) {
    Node map = Node::Map();
    map.Set(std::string(key), value);
    value = map;
  }
  Node& settings = SetUpOf(session).settings;
  settings = Merged(settings, value);
}

void Seed(Session& session, Words& words) {
  session.set_up.seed = NextParsed(words, "a whole number", ParseNumber<uint64_t>);
  if (session.IsRunning()) Random::Seed(session.set_up.seed);
}

void Resize(Session& session, Words& words) {
  session.set_up.device.size = NextParsed(words, "a size such as 1280x720", app::ParseScreenSize);
  if (!session.IsRunning()) return;
  // The step lets a running app have a frame at the new size before the next verb looks at it.
  Screen::SetSize(session.set_up.device.size);
  session.Step();
}

// The number is read first, so a bad line fails before anything changes. Touches end before the
// focus goes, and the real clock jumps while the app is paused: "minimise 3600" passes an hour
// without stepping a frame. The last step is the first frame after the return.
void Minimise(Session& session, Words& words) {
  const float seconds = words.Number("a number of seconds");
  session.Start();
  session.CancelTouches();
  Engine::SetFocused(false);
  Engine::SetPaused(true);
  AppWide<Clocks>().real += seconds;
  Engine::SetFocused(true);
  Engine::SetPaused(false);
  session.Step();
}

void Screenshot(Session& session, Words& words) {
  session.Start();
  // The prefix is joined as text, not as a folder: "out/a-" and "menu" give "out/a-menu.png".
  SavePicture(session.GetPainter().Screenshot(),
              session.screenshot_prefix.string() + words.Next("a name") + ".png");
}

// Building this object during static initialisation is what registers the verbs. `insert` keeps
// the row that is already there, so a name must be unique across all verb files.
const Rows<Verb> kVerbs{
    {"language", Language},
    {"date", Date},
    {"first", FirstLaunch},
    {"setting", Setting},
    {"seed", Seed},
    {"resize", Resize},
    {"minimise", Minimise},
    {"screenshot", Screenshot},
    {"start", [](Session& session, Words&) { session.Start(); }},
    {"quit", [](Session& session, Words&) { session.Quit(); }},
};

}  // namespace
}  // namespace playtest
