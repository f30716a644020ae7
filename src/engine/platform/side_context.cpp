#include "engine/platform/side_context.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/shared_context.h"

namespace engine {

SideContext::SideContext(SharedContext& context)
    : context_(context), thread_([this](const std::stop_token& stop) { Work(stop); }) {}

SideContext::~SideContext() {
  thread_.request_stop();
  thread_.join();
}

void SideContext::Run(std::function<void()> job) {
  {
    const std::scoped_lock hold(lock_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_one();
}

bool SideContext::Idle() {
  const std::scoped_lock hold(lock_);
  return jobs_.empty() && !working_;
}

// The jobs given before the end are done first: their owners may be waiting for them.
void SideContext::Work(const std::stop_token& stop) {
  if (!context_.Enter()) {
    LogError("The graphics driver gave no second context to remake textures aside.");
    refused_ = true;
  }
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock hold(lock_);
      working_ = false;
      changed_.wait(hold, stop, [this] { return !jobs_.empty(); });
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      working_ = true;
    }
    job();
  }
  context_.Leave();
  // What SDL keeps for each thread goes only with threads of its own making.
  SDL_TLSCleanup();
  // What the context held would otherwise stay resident.
  malloc_trim(0);
  closed_ = true;
}

}  // namespace engine
