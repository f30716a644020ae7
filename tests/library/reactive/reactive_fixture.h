#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "library/reactive/observable.h"
#include "tests/support/log_capture.h"

namespace library {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A tracker that is disposed at the end, and a log that must hold no errors beyond those the test has taken.
class ReactiveTest : public testing::Test {
 protected:
  ~ReactiveTest() override {
    tracker.Dispose();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
  }

  /// The list of what the stream delivers from now on.
  template <class A>
  const std::vector<A>& Record(const IRxObservable2<A>& stream) {
    const auto events = std::make_shared<std::vector<A>>();
    stream.Subscribe(tracker, [events](const A& event) { events->push_back(event); });
    recordings_.push_back(events);
    return *events;
  }

  tests::LogCapture log;
  DisposableTracker tracker;

 private:
  std::vector<std::shared_ptr<void>> recordings_;
};

}  // namespace library
