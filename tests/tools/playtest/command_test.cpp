#include "tools/playtest/command.h"

#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"
#include "tests/support/log_capture.h"

namespace playtest {
namespace {

using testing::HasSubstr;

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

  tests::LogCapture log;
  Words arguments("check");
  EXPECT_THROW(NextRow<Command>(arguments, "a command")(arguments), Failure);
  EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({HasSubstr("Unused.yaml:1"), HasSubstr("unused.yaml:2"),
                                                       HasSubstr("graph.yaml:2"), HasSubstr("clip.yaml:2"),
                                                       HasSubstr("astray.yaml:1"), HasSubstr("torn.json"),
                                                       HasSubstr("NoSuchKey")}));
}

}  // namespace
}  // namespace playtest
