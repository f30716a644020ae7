/*
 * Tests links, language and calendar against replaced surroundings: an intercepted or substituted
 * opener, an environment variable and a fixed clock. Open starts the opener and returns at once;
 * Poll has to be called until Pending is false, and an opener that failed is logged and passed to
 * the OnFailure handler.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/app_wide.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/platform/locale.h"
#include "engine/platform/settings.h"
#include "engine/platform/temporary_folder.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
  tests::LogCapture log;
  std::vector<std::string> opened;
  Links::Intercept([&](const std::string& url) { opened.push_back(url); });
  // The scheme counts in capitals too. The file address, the option and the empty text are
  // refused, with one log line each.
  for (const char* url :
       {"HTTPS://a.example/$(x)", "file:///etc/passwd", "--help", "", "mailto:a@a.example"}) {
    Links::Open(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/$(x)", "mailto:a@a.example"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

/// Opens an address with a desktop opener of the test's choosing, and says which addresses it reported.
class DesktopOpener : public testing::Test {
 protected:
  void SetUp() override {
    // Without an interceptor, Open starts the opener named in the settings.
    Links::Intercept(nullptr);
    Links::OnFailure([this](const std::string& url) { failed.push_back(url); });
  }
  void Use(const std::string& opener) { Settings::Override(fmt::format("links: {{opener: '{}'}}", opener)); }
  static void WaitForTheOpener() {
    // Waits for about 500 * 10 ms = 5 seconds at most, so an opener that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 500 && Links::Pending(); ++i) {
      Links::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Links::Pending());
  }

  tests::LogCapture log;
  std::vector<std::string> failed;
  TemporaryFolder folder;
};

TEST_F(DesktopOpener, TheAddressIsOneArgumentAndTheFrameDoesNotWait) {
  const auto script = folder.Path() / "opener";
  // The script writes the number of its arguments and then each of them, all followed by a bar.
  // Its sleep of 0.3 seconds exceeds the 200 ms allowed below, so an Open that waited for it would
  // fail.
  Files::Write(script, "#!/bin/sh\nsleep 0.3\nprintf '%s|' \"$#\" \"$@\" > \"$0.args\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  Use(script);
  // A shell would split this at the spaces and run parts of it; coming back whole shows that it
  // was passed as it is.
  const std::string url = "https://a.example/?q=1&r=$(touch x) 'y' ;z";
  const auto started = std::chrono::steady_clock::now();
  Links::Open(url);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  EXPECT_TRUE(Links::Pending());
  WaitForTheOpener();
  EXPECT_EQ(Files::Read(folder.Path() / "opener.args"), "1|" + url + "|");
  EXPECT_THAT(failed, testing::IsEmpty());
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(DesktopOpener, AnOpenerThatFailsOrIsMissingIsReported) {
  for (const char* opener : {"false", "no-such-opener", "/no/such/opener"}) {
    Use(opener);
    failed.clear();
    Links::Open("mailto:a@a.example");
    WaitForTheOpener();
    EXPECT_THAT(failed, testing::ElementsAre("mailto:a@a.example")) << opener;
  }
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_THAT(log.Lines()[0], testing::HasSubstr("exited with 1"));
  EXPECT_THAT(log.Lines()[1], testing::HasSubstr("no-such-opener cannot be started"));
}

TEST(Locale, FollowsTheDesktop) {
  using enum DeviceLanguage;
  // In a list such as nb:en the first entry decides, and fry is not cut down to its first two
  // letters.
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
  // POSIX counts zones westwards, so EAST-3 is three hours ahead of UTC, and 22:00 on December 31
  // is already 01:00 on January 1.
  setenv("TZ", "EAST-3", true);
  tzset();
  Calendar::Replace([] { return sys_days(2025y / December / 31) + 22h; });
  EXPECT_EQ(Calendar::Today(), 2026y / January / 1);
}

}  // namespace
}  // namespace engine
