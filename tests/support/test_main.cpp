#include <gmock/gmock.h>

#include "engine/base/app_wide.h"

namespace {

/// Gives every test a fresh app.
class FreshApp : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::ResetAppWide(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshApp);
  return RUN_ALL_TESTS();
}
