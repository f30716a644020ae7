/*
 * Keeps one queue for each wait point. `Add` fixes the earliest time and frame of an entry; `Run`
 * resumes what is due and puts the rest back. A routine that waits again comes in through `Add`.
 */
#include "engine/time/scheduler.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

double Reading(ClockKind kind) {
  const Clocks& clocks = AppWide<Clocks>();
  return kind == ClockKind::Game ? clocks.game : kind == ClockKind::Unscaled ? clocks.unscaled : clocks.real;
}

}  // namespace

void Scheduler::Add(std::shared_ptr<Waiter> waiter, Wait wait) {
  const double deadline = Reading(wait.clock) + wait.seconds - Clocks::kTolerance;
  // A `Frame` wait added in frame 7 is first due in frame 8; the other points can still come in
  // frame 7.
  const int64_t first_frame = Time::FrameCount() + (wait.point == WaitPoint::Frame ? 1 : 0);
  auto& queue = queues_[static_cast<size_t>(wait.point)];
  queue.push_back({std::move(waiter), std::move(wait), deadline, first_frame});
}

void Scheduler::Run(WaitPoint point) {
  auto& queue = queues_[static_cast<size_t>(point)];
  // Emptying the queue first leaves work added during this run for the next one.
  running_.assign(std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
  queue.clear();
  for (Entry& entry : running_) {
    Guarded([&] { entry.IsDue() ? entry.waiter->Resume() : queue.push_back(std::move(entry)); });
  }
  running_.clear();
}

bool Scheduler::Entry::IsDue() const {
  if (waiter->IsAbandoned() || wait.token.IsCancelled()) return true;
  if (Time::FrameCount() < first_frame || Reading(wait.clock) < deadline) return false;
  return !wait.condition || wait.condition();
}

}  // namespace engine
