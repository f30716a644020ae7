/*
 * Conditions on the app and the session as a whole rather than on one object. Each returns whether
 * it holds together with a text on how things stand, which a failed wait puts in its message.
 * Those that measure a figure leave the sign and the limit to Compare.
 */
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/comparison.h"
#include "tools/playtest/resident_memory.h"

namespace playtest {
namespace {

constexpr size_t kEntriesShown = 12;

template <Journal::Kind kKind>
Verdict Noted(Session& session, Words& words) {
  const std::string text = words.Next("a text");
  const std::span<const std::string> entries = session.journal.Entries(kKind);
  // The search covers all entries of the kind from the first on, so a match goes on counting
  // however many entries follow it.
  for (const std::string& entry : entries) {
    if (entry.find(text) != std::string::npos) return {true, "there was " + entry};
  }
  // A span's last() must not be asked for more than it holds, hence the minimum: of 50 entries the
  // last 12 are shown, of 3 all 3.
  const auto latest = entries.last(std::min(entries.size(), kEntriesShown));
  return {false, latest.empty() ? "there was none"
                                : fmt::format("the latest were:\n  {}", fmt::join(latest, "\n  "))};
}

Verdict SceneIsActive(Session&, Words& words) {
  const Scene* scene = Scenes::Find(words.Next("a scene"));
  const bool active = scene && scene->IsActive();
  // A scene that is asleep and one that is not loaded both fail to hold, so "not scene" is content
  // with either; only the text tells them apart.
  return {active, active ? "it is active" : scene ? "it is asleep" : "it is not loaded"};
}

Verdict Quitting(Session&, Words&) {
  return {Engine::IsQuitRequested(),
          Engine::IsQuitRequested() ? "the app has asked to quit" : "the app goes on"};
}

Verdict FilesOutsideData(Session& session, Words& words) {
  words.Require("outside");
  words.Require("data");
  const std::vector<std::filesystem::path> strays = session.FilesOutsideData();
  return {!strays.empty(), strays.empty() ? "everything is in the data folder"
                                          : fmt::format("there is {}", strays.front().string())};
}

Verdict SlowestFrame(Session& session, Words& words) {
  words.Require("frame");
  return Compare("the slowest frame's seconds", WriteValue(session.slowest_frame), words);
}

Verdict ResidentMemory(Session&, Words& words) {
  return Compare("the resident mebibytes", WriteValue(ResidentMebibytes()), words);
}

// Reads a whole further condition, name included, and turns its result round. The text stays as it
// is because it tells how things stand, not what was expected. An exception from the inner
// condition passes through and does not count as "not".
Verdict Not(Session& session, Words& words) {
  const Verdict verdict = Judge(session, words);
  return {!verdict.holds, verdict.found};
}

const Rows<Condition> kConditions{{"log", Noted<Journal::Kind::Log>},
                                  {"sound", Noted<Journal::Kind::Sound>},
                                  {"link", Noted<Journal::Kind::Link>},
                                  {"scene", SceneIsActive},
                                  {"quitting", Quitting},
                                  {"files", FilesOutsideData},
                                  {"slowest", SlowestFrame},
                                  {"memory", ResidentMemory},
                                  {"not", Not}};

}  // namespace
}  // namespace playtest
