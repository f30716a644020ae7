#include <gmock/gmock.h>

#include "engine/base/app_wide.h"
#include "engine/platform/calendar.h"
#include "engine/platform/links.h"
#include "engine/platform/locale.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
  tests::LogCapture log;
  std::vector<std::string> opened;
  Links::Intercept([&](const std::string& url) { opened.push_back(url); });
  for (const char* url :
       {"HTTPS://a.example/$(x)", "file:///etc/passwd", "--help", "", "mailto:a@a.example"}) {
    Links::Open(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/$(x)", "mailto:a@a.example"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Locale, FollowsTheDesktop) {
  using enum DeviceLanguage;
  for (const auto& [value, language] : {std::pair{"pt_BR.UTF-8", Portuguese},
                                        {"nb:en", Norwegian},
                                        {"C.UTF-8", English},
                                        {"ja_JP", Other},
                                        {"fry", Other}}) {
    setenv("LANGUAGE", value, true);
    ResetAppWide();
    EXPECT_EQ(Locale::Language(), language) << value;
  }
}

TEST(Calendar, TodayIsLocal) {
  using namespace std::chrono;
  setenv("TZ", "EAST-3", true);
  tzset();
  Calendar::Replace([] { return sys_days(2025y / December / 31) + 22h; });
  EXPECT_EQ(Calendar::Today(), 2026y / January / 1);
}

}  // namespace
}  // namespace engine
