/*
 * Checks a queue that runs a limited number of tasks at once. The fixture's execute function notes
 * a start and keeps the promise. Completing that promise by hand ends the task and frees its slot.
 */
#include "library/async/n_at_a_time_queue.h"

#include <gmock/gmock.h>

#include <map>

namespace library {
namespace {

class TaskQueue : public testing::Test {
 protected:
  /// The task '!' cannot be started.
  ASyncNAtATimeQueue<char, int> Make(uint16_t slots) {
    const auto execute = [this](char name, IPromise<int> promise) {
      // Throws before noting anything, so a failed start leaves neither a letter nor a promise.
      if (name == '!') throw std::runtime_error("broke");
      started += name;
      tasks[name] = promise;
    };
    return ASyncNAtATimeQueueFn::A<char, int>(execute, slots);
  }

  std::string started;
  std::map<char, IPromise<int>> tasks;
};

TEST_F(TaskQueue, StartsWaitingRequestsInOrderAsSlotsComeFree) {
  const auto queue = Make(2);
  std::vector<IFuture<int>> results;
  for (const char name : {'a', 'b', 'c', 'd', 'e'}) results.push_back(queue.Enqueue(name));
  EXPECT_EQ(started, "ab");
  tasks['b'].Complete(2);
  tasks['c'].Complete(3);
  EXPECT_EQ(results[2].CurrentValue(), Some(3));

  // From here a's completion neither starts e nor changes the counts, which stay at a and d
  // running and e waiting.
  queue.Dispose();
  tasks['a'].Complete(1);
  EXPECT_EQ(started, "abcd");
  EXPECT_EQ(std::pair(queue.running(), queue.queued()), std::pair(2u, 1u));
}

TEST_F(TaskQueue, GivesBackTheSlotOfATaskThatCannotStart) {
  const auto queue = Make(1);
  EXPECT_ANY_THROW(queue.Enqueue('!'));
  for (const char name : {'a', '!', 'b'}) queue.Enqueue(name);
  // a frees the slot, '!' takes it and fails, and b still starts before the error reaches this
  // call.
  EXPECT_ANY_THROW(tasks['a'].Complete(1));
  EXPECT_EQ(started, "ab");
  EXPECT_EQ(queue.running(), 1u);
  queue.Dispose();
}

}  // namespace
}  // namespace library
