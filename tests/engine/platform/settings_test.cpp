/*
 * Layers overrides over a shipped document and reads single values back by dotted path.
 */
#include "engine/platform/settings.h"

#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

TEST(Settings, OverridesChangeOnlyWhatTheyName) {
  Resources::AddDocument("config/settings", "{console: {pin: 1234, code: [1, 2]}, name: shipped}");
  const auto file = Files::ConfigFolder() / "settings.yaml";
  Files::Write(file, "console: {code: [3]}\nname: null\ncount: many");
  Settings::OverrideFromFile(file);
  // A text with nothing but a comment changes nothing.
  Settings::Override("# nothing");

  EXPECT_EQ(Settings::Get<int>("console.pin"), 1234);
  EXPECT_EQ(Settings::Get<std::vector<int>>("console.code"), std::vector{3});
  EXPECT_EQ(Settings::Get<std::string>("name", "fallback"), "fallback");
  EXPECT_EQ(Settings::Get("no.such.thing", 7), 7);
  EXPECT_THAT([] { Settings::Get<int>("count"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("settings.yaml:3")));
  EXPECT_THROW(Settings::Override("[a, list]"), ContentError);
}

}  // namespace
}  // namespace engine
