/*
 * Keeps handlers in one shared list, which subscribing appends to and delivery walks.
 */
#include "library/functional/subject.h"

#include <algorithm>

namespace library {

SubjectSubscribers::SubjectSubscribers() : handlers_(std::make_shared<Handlers>()) {}

std::function<IDisposable(UntypedHandler)> SubjectSubscribers::SubscribeFunction() const {
  return [handlers = handlers_](UntypedHandler handler) {
    handlers->push_back(std::make_shared<UntypedHandler>(std::move(handler)));
    // Weak, so a kept handle prolongs neither list nor handler; disposing twice erases nothing.
    return DisposableAction([list = std::weak_ptr(handlers), entry = std::weak_ptr(handlers->back())] {
      if (const auto alive = list.lock()) std::erase(*alive, entry.lock());
    });
  };
}

void SubjectSubscribers::Deliver(const void* value) const {
  // Walks a copy because handlers may change the list; one removed meanwhile still gets this
  // value.
  for (const auto& handler : Handlers(*handlers_)) (*handler)(value);
}

}  // namespace library
