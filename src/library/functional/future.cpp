#include "library/functional/future.h"

#include <algorithm>

#include "library/functional/log.h"

namespace library {

// A subscription knows its future weakly, so a subscriber may keep its own handle without making a cycle.
IDisposable FutureSubscribers::Add(UntypedHandler handler) {
  if (closed_) return {};
  handlers_.push_back(std::make_shared<UntypedHandler>(std::move(handler)));
  return ActionDisposable([future = weak_from_this(), entry = std::weak_ptr(handlers_.back())] {
    const auto subscribers = future.lock();
    const auto removed = entry.lock();
    if (!subscribers || !removed) return;
    std::erase(subscribers->handlers_, removed);
    *removed = nullptr;
  });
}

void FutureSubscribers::Deliver(const void* value) {
  for (const auto& entry : std::exchange(handlers_, {})) {
    // The running handler is taken out of its entry, which a disposal from inside would empty.
    if (const UntypedHandler handler = std::exchange(*entry, nullptr)) handler(value);
  }
}

std::shared_ptr<const void> FutureSubscribers::CompletionRight(
    const std::shared_ptr<FutureSubscribers>& future) {
  return {nullptr, [future = std::weak_ptr(future)](const void*) {
            if (const auto closing = future.lock()) closing->Close();
          }};
}

// The handlers may run any code as they go, so the list is emptied first.
void FutureSubscribers::Close() {
  closed_ = true;
  const auto released = std::exchange(handlers_, {});
}

void FutureSubscribers::ReportSecondCompletion(const std::string& rejected, const std::string& kept) {
  Log::Error(fmt::format("Trying to complete Future with {}, when it is already completed with {}.", rejected,
                         kept));
}

}  // namespace library
