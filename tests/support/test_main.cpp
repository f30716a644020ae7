#include <gmock/gmock.h>

#include <optional>

#include "engine/base/app_wide.h"
#include "engine/math/random.h"
#include "engine/platform/links.h"
#include "engine/platform/temporary_folder.h"

namespace {

/// Gives every test a fresh app on a fresh, English device. The device's files last for the whole test, so
/// calling `ResetAppWide` in the middle of one is a restart.
class FreshApp : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    home_.emplace();
    setenv("XDG_DATA_HOME", (home_->Path() / "data").c_str(), true);
    setenv("XDG_CONFIG_HOME", (home_->Path() / "config").c_str(), true);
    setenv("XDG_CACHE_HOME", (home_->Path() / "cache").c_str(), true);
    setenv("LANGUAGE", "en", true);
    setenv("no_proxy", "*", true);
    engine::Links::Intercept([](const std::string&) {});
    engine::Random::Seed(1);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    engine::ResetAppWide();
    home_.reset();
  }

  std::optional<engine::TemporaryFolder> home_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshApp);
  return RUN_ALL_TESTS();
}
