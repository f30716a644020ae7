/*
 * Checks the way from command line to running frames. Arguments become either a Device, which
 * Prepare applies to the engine's locale, folders and settings, or an exit code. The frame pacer
 * is tested apart from that, with made-up clock times in place of real waiting.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/start_up.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace app {
namespace {

using namespace engine;
using namespace std::chrono_literals;

std::variant<Device, int> Parse(std::vector<const char*> arguments) {
  // The first argument of a program is its own name, so one is put in front.
  arguments.insert(arguments.begin(), "hospital");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, DescribesTheDevice) {
  Prepare(std::get<Device>(Parse({"--language", "lt", "--data-dir", "/somewhere"})));
  EXPECT_EQ(Locale::Language(), DeviceLanguage::Lithuanian);
  EXPECT_EQ(Files::PersistentFolder(), "/somewhere");
  EXPECT_EQ(std::get<Device>(Parse({"--size", "800x600"})).size, Vec2i(800, 600));
}

TEST(CommandLine, RefusesNonsense) {
  for (const char* argument : {"--size=800", "--size=0x600", "--size=800x600x1", "--language=Elvish",
                               "--settings=/no/such/file", "--floor=2"}) {
    // Zero would tell the caller of the program that it had succeeded.
    EXPECT_THAT(Parse({argument}), testing::VariantWith<int>(testing::Ne(0))) << argument;
  }
}

TEST(StartUp, ANamedSettingsFileTakesThePlaceOfTheUsersOwn) {
  const auto named = Files::ConfigFolder() / "named.yaml";
  Files::Write(Files::ConfigFolder() / "settings.yaml", "own: true");
  Files::Write(named, "named: true");
  Prepare({});
  EXPECT_TRUE(Settings::Get<bool>("own"));
  Quit();
  // The user's file is still there, so a missing `own` shows that the named file replaces it and
  // is not merged with it.
  Prepare({.settings_file = named});
  EXPECT_FALSE(Settings::Get<bool>("own"));
  EXPECT_TRUE(Settings::Get<bool>("named"));
}

TEST(FramePacer, JitterDoesNotShowAndAStallIsNotMadeUpFor) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  // When the program is ready, when the frame begins, and the seconds it covers. Ready at 3 or 39
  // ms, frames still begin on the 20 ms grid. Ready at 540, half a second after the last one, a
  // frame begins at once and covers 0.5 s. The next comes 20 ms later, with no burst to catch up.
  const std::tuple<std::chrono::milliseconds, std::chrono::milliseconds, double> frames[] = {
      {3ms, 20ms, 0.02}, {39ms, 40ms, 0.02}, {540ms, 540ms, 0.5}, {541ms, 560ms, 0.02}};
  for (const auto& [ready, begins, seconds] : frames) {
    const FramePacer::Frame frame = pacer.Next(start + ready);
    EXPECT_EQ(frame.begins, start + begins);
    EXPECT_DOUBLE_EQ(frame.seconds, seconds);
  }
}

TEST(FramePacer, SpacesTheFramesByTheTargetFrameRate) {
  const FramePacer::Clock::time_point start;
  Engine::SetTargetFrameRate(25);
  FramePacer pacer(start);
  // 1000 / 25 gives 40 ms. Back at the usual rate, the next frame follows 20 ms after that one, at
  // 60.
  EXPECT_EQ(pacer.Next(start).begins, start + 40ms);
  Engine::SetTargetFrameRate(Clocks::kFrameRate);
  EXPECT_EQ(pacer.Next(start).begins, start + 60ms);
  ResetAppWide();
}

}  // namespace
}  // namespace app
