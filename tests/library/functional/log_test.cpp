/*
 * Checks the two outputs of a log call: the text written, held by LogCapture, and the event
 * raised, which the fixture turns into strings in one shared list. Comparing both shows what
 * reaches the text alone and in which order events fire. The time scope is judged by its lines.
 */
#include "library/functional/log.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/log_capture.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LogTest : public testing::Test {
 protected:
  LogTest() {
    Log::infoEvent().Subscribe([this](const std::string& text) { events.push_back("info " + text); });
    Log::warningEvent().Subscribe([this](const std::string& text) { events.push_back("warning " + text); });
    Log::errorEvent().Subscribe([this](const std::string& text) { events.push_back("error " + text); });
    Log::exceptionEvent().Subscribe([this](auto error) { events.push_back("threw " + MessageOf(error)); });
    Log::setCustomKeyEvent().Subscribe([this](auto key) { events.push_back(key.key + "=" + key.value); });
  }

  tests::LogCapture log;
  std::vector<std::string> events;
};

TEST_F(LogTest, EachLevelButDebugRaisesItsEvent) {
  Log::Debug(12);
  // Debug adds a line but no event, hence five x lines here and four events.
  for (const auto& level : Enumerators<LogT>()) Log::LogT("x", static_cast<LogT>(level.value));
  EXPECT_THROW(Log::LogT("x", static_cast<LogT>(9)), std::invalid_argument);
  EXPECT_THAT(events, ElementsAre("info x", "warning x", "error x", "threw x"));
  EXPECT_THAT(log.Lines(), ElementsAre("12", "x", "x", "x", "x", "x"));
}

TEST_F(LogTest, ContextShowsInTheEntryButNotInTheEvent) {
  Log::Error("Failed", "k", "v");
  Log::Exception(std::make_exception_ptr(std::runtime_error("Broke")), "k", "w");
  Log::Warning("Odd", Some(1));
  EXPECT_THAT(log.Lines(), ElementsAre("Failed. Context=[k, v]", "Context=[k, w]: Broke", "Odd (Some(1))"));
  // A key and value raise their own event first; the message event leaves out the context.
  EXPECT_THAT(events, ElementsAre("k=v", "error Failed", "k=w", "threw Broke", "warning Odd"));
}

TEST_F(LogTest, ATimeScopeReportsSlowAndAnnouncedBlocks) {
  // An announced scope reports its end however short it was, and just once although the destructor
  // runs after Dispose.
  LogTimeScope("loud", true).Dispose();
  {
    const LogTimeScope scope("slow", false);
    // Long enough for an unannounced scope to report; it has no starting line.
    std::this_thread::sleep_for(std::chrono::milliseconds(6));
  }
  EXPECT_THAT(log.Lines(), ElementsAre("--- STARTING `loud` ---", StartsWith("--- FINISHING `loud` took "),
                                       StartsWith("`slow` took ")));
}

}  // namespace
}  // namespace library
