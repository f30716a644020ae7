/*
 * Sets values, saves them and reads them back after `ResetAppWide`, which plays the restart: what
 * was not saved by then is gone. The failure tests put a damaged file, a blocked folder or a
 * killed process in the way and check what the next start reads.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/base/app_wide.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "engine/platform/files.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using namespace Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

std::filesystem::path File() {
  return Files::PersistentFolder() / "preferences.json";
}

TEST(Preferences, SavedValuesSurviveARestartExactly) {
  // Eleven bytes: four letters, a newline, two quotes, three for オ and the zero byte, which the
  // explicit length keeps.
  const std::string text("line\n\"オ\"\0", 11);
  SetInt("int", INT32_MIN);
  SetFloat("tenth", 0.1f);
  // JSON has no numbers for infinity and NaN, and its text cannot hold the lone 0xff below.
  SetFloat("infinite", -kInfinity);
  SetFloat("nan", std::nanf(""));
  SetString("text", text);
  SetString("not UTF-8", "\xff");
  Save();
  SetInt("unsaved", 1);
  ResetAppWide();

  EXPECT_EQ(GetInt("int"), INT32_MIN);
  EXPECT_EQ(GetFloat("tenth"), 0.1f);
  EXPECT_EQ(GetFloat("infinite"), -kInfinity);
  EXPECT_TRUE(std::isnan(GetFloat("nan")));
  EXPECT_EQ(GetString("text"), text);
  EXPECT_EQ(GetInt("text", 7), 7);
  EXPECT_FALSE(HasKey("unsaved"));
}

TEST(Preferences, WhatIsSetOnPauseAndOnQuitIsSaved) {
  // Set inside the callback, so the saving has to come after the callbacks have run.
  Engine::PauseChanged().Add([](bool) { SetInt("paused", 1); });
  Engine::SetPaused(true);
  ResetAppWide();
  Engine::Quitting().Add([] { SetInt("quit", 1); });
  Engine::AnnounceQuit();
  ResetAppWide();
  EXPECT_TRUE(HasKey("paused"));
  EXPECT_TRUE(HasKey("quit"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
  for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {"float": "x"}})"}) {
    // The file is read at the first access after a reset, so it has to be written between the two.
    ResetAppWide();
    tests::LogCapture log;
    Files::Write(File(), damaged);
    EXPECT_FALSE(HasKey("a"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("set aside"))) << damaged;
    EXPECT_EQ(Files::Read(File().string() + ".damaged"), damaged);
  }
}

TEST(Preferences, AFailedSaveIsLoggedAndTriedAgain) {
  tests::LogCapture log;
  Files::Write(Files::PersistentFolder(), "a file in the folder's place");
  SetInt("a", 1);
  Save();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not saved")));

  std::filesystem::remove(Files::PersistentFolder());
  // Nothing is set anew, so the failed save must have left the change waiting to be saved.
  Save();
  ResetAppWide();
  EXPECT_EQ(GetInt("a"), 1);
}

TEST(Preferences, AKillInTheMiddleOfASaveLeavesTheOldFile) {
  SetString("a", "old");
  Save();
  const pid_t child = fork();
  if (child == 0) {
    // The thousand letters overrun 100 bytes, SIGXFSZ arrives during the write, and its handler
    // kills the child.
    const rlimit file_size{100, 100};
    setrlimit(RLIMIT_FSIZE, &file_size);
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    SetString("a", std::string(1000, 'n'));
    Save();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  ResetAppWide();
  EXPECT_EQ(GetString("a"), "old");
}

}  // namespace
}  // namespace engine
