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
  Resources::Mount(content.Path());

  tests::LogCapture log;
  Words arguments("check");
  EXPECT_THROW(NextRow<Command>(arguments, "a command")(arguments), Failure);
  EXPECT_THAT(log.TakeErrors(),
              testing::IsSupersetOf({HasSubstr("Unused.yaml:1"), HasSubstr("unused.yaml:2")}));
}

}  // namespace
}  // namespace playtest
