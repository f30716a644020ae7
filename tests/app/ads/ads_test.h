/*
 * Gives the ads tests a booted app whose outgoing links are collected in a list, with shortcuts
 * through its PIN lock and its multiplication gate. SetRemote has to come before Start, because
 * the table is fetched while the app starts, whereas Records and Logged look at what a run has
 * left behind.
 */
#pragma once

#include "engine/data/json.h"
#include "engine/data/text_resource.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "services/dev_console/dev_console.h"
#include "services/gate/kid_lock.h"
#include "tests/app/grown_ups/booted_test.h"

namespace tests {

using testing::Contains;
using testing::Not;

/// A booted test that sees what leaves the app.
class AdsTest : public BootedTest {
 protected:
  void Start(float seconds = 2.5f) {
    // Interception comes before Boot so that a link opened during the start is caught too.
    Links::Intercept([this](const std::string& url) { links.push_back(url); });
    Boot();
    Advance(seconds);
  }

  /// Changes the table that the next start fetches.
  static void SetRemote(const std::string& key, const std::string& value) {
    const auto file = Files::PersistentFolder() / "remote_config.json";
    // The bundled table is only the starting point. Later calls read back the written file, so
    // changes to several keys add up.
    Node table = ParseJson(Files::Exists(file) ? Files::Read(file) : LoadTextResource("remote_config"));
    table.Set(key, Node::Text(value));
    Files::Write(file, WriteJson(table));
  }

  static std::string Records(const std::string& kind) {
    const auto file = Files::PersistentFolder() / "records" / (kind + ".jsonl");
    return Files::Exists(file) ? Files::Read(file) : "";
  }

  static void OpenConsole() {
    DevConsole::Instance().ShowPinLock();
    for (const char digit : Settings::Get<std::string>("dev_console.pin"))
      Click(std::string("Keys/") + digit);
  }
  static std::string ConsoleMessage() { return TextAt("PopupMessage/Dialog/Panel/Description").GetText(); }

  static void SolveGate() {
    Advance(1);
    int product = 1;
    const std::string question = TextAt("QuestionText").GetText();
    // Words that are not numbers count as 1, so a question with 6 and 7 gives 42, entered as 4 and
    // then 2.
    for (const std::string_view word : Split(question, ' ')) product *= ParseNumber<int>(word).value_or(1);
    for (const char digit : std::to_string(product)) KidLock::Instance()->AddNumber({digit});
    Advance(1);
  }

  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log.Lines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
  }

  std::vector<std::string> links;
};

}  // namespace tests
