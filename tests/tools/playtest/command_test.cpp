/*
 * Feeds command lines to the playtest tool inside the test process and checks what it refuses and
 * logs. A line is split into Words, NextRow takes the first as the command, and the result is
 * called with the words that remain. Refusals arrive as Failure exceptions, while the faults that
 * check finds go to the log, one or more for each faulty file.
 */
#include "tools/playtest/command.h"

#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "tests/support/log_capture.h"

namespace playtest {
namespace {

using testing::HasSubstr;

// Each file holds one fault of a different kind: a missing sprite or template, an unknown state
// condition, a misspelled key, a clip out of place, broken JSON and an unknown text key. No file
// refers to another, so check has to go through the folder itself.
TEST(Check, FindsEveryFaultyFileEvenIfNothingUsesIt) {
  const TemporaryFolder content;
  Files::Write(content.Path() / "templates/unused.yaml", "tag: Food\nSpriteRenderer: {sprite: no/such}");
  Files::Write(content.Path() / "scenes/Unused.yaml", "children: {A: {template: no/such}}");
  Files::Write(content.Path() / "animation/graph.yaml", "states:\n  Idle: {when: Typo}");
  Files::Write(content.Path() / "animation/clip.yaml", "loop: true\ntrax: {}");
  Files::Write(content.Path() / "animation/people/posse/astray.yaml", "Bowing: {length: 1}");
  Files::Write(content.Path() / "text/torn.json", "{");
  Files::Write(content.Path() / "templates/caption.yaml", "Text: {text: NoSuchKey}\nLocalizedText: {}");
  Resources::Mount(content.Path());

  // Capturing starts before the command runs, or its errors would be missed.
  tests::LogCapture log;
  Words arguments("check");
  EXPECT_THROW(NextRow<Command>(arguments, "a command")(arguments), Failure);
  EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({HasSubstr("Unused.yaml:1"), HasSubstr("unused.yaml:2"),
                                                       HasSubstr("graph.yaml:2"), HasSubstr("clip.yaml:2"),
                                                       HasSubstr("astray.yaml:1"), HasSubstr("torn.json"),
                                                       HasSubstr("NoSuchKey")}));
}

// Most cases fail on a word: unknown, missing, not a number or left over. The last names a script
// that does not exist, which gets as far as the count of failed scripts.
TEST(Commands, RefuseWhatTheyCannotUseBeforeTheyStart) {
  const std::pair<const char*, const char*> refusals[] = {
      {"", "\"\" is not a command"},
      {"play", "\"play\" is not a command"},
      {"check all", "\"all\" means nothing here"},
      {"inventory --json", "\"--json\" means nothing here"},
      {"bench fast", "\"fast\" means nothing here"},
      {"monkey --seed one", "\"one\" is not a number"},
      {"monkey --minutes 1 --fingers 3", "\"--fingers\" means nothing here"},
      {"shots", "a folder is missing"},
      {"shots pictures strangers", "\"strangers\" is not a series"},
      {"shots pictures floors again", "\"again\" means nothing here"},
      {"run", "a script is missing"},
      {"run /no/such.play", "scripts that failed: 1"},
  };
  for (const auto& [line, reason] : refusals) {
    Words arguments(line);
    // Both calls share the same Words: the first uses up the command's name, so the command sees
    // what follows it.
    EXPECT_THAT([&] { NextRow<Command>(arguments, "a command")(arguments); },
                testing::ThrowsMessage<Failure>(HasSubstr(reason)))
        << line;
  }
}

}  // namespace
}  // namespace playtest
