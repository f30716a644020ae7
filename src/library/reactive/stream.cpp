#include "library/reactive/stream.h"

#include <utility>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "library/functional/log.h"

namespace library {
namespace {

struct Hooks {
  ObservableFn::OnError on_error;
  ObservableFn::OnException on_exception;
};

void ReportLostHandle() {
  const std::string message =
      "Active subscription was garbage collected! You should always properly track your subscriptions. ";
  Log::Error(message);
  if (const auto hook = ObservableFn::onError()) hook(message);
}

}  // namespace

ObservableFn::OnError& ObservableFn::onError() {
  return AppWide<Hooks>().on_error;
}

ObservableFn::OnException& ObservableFn::onException() {
  return AppWide<Hooks>().on_exception;
}

void ObservableSubscription::Unsubscribe() {
  active = false;
  have_unsubscribed = true;
}

std::string ObservableSubscription::ToString() const {
  return CaseText("ObservableSubscription", active, have_unsubscribed);
}

/// A subscriber's handle. It owns nothing, so a handler may keep its own handle.
class Stream::Handle final : public ISubscription::Body, public std::enable_shared_from_this<Handle> {
 public:
  Handle(std::weak_ptr<Stream> stream, const Record& record, const ITracker& tracker)
      : stream_(std::move(stream)), record_(record), tracker_(tracker) {}

  ~Handle() override {
    const Record record = record_.lock();
    if (!record || record->have_unsubscribed) return;
    // Subscriptions that last as long as the app end with it, which frees the values they keep connected.
    if (IsAppEnding()) {
      Guarded([&] { LeaveStream(); });
    } else {
      record->is_broken = true;
    }
  }

  bool isSubscribed() const override { return live_; }

  bool Unsubscribe() override {
    if (!std::exchange(live_, false)) return false;
    LeaveStream();
    tracker_.Lock().Untrack(shared_from_this());
    return true;
  }

 private:
  void LeaveStream() {
    if (const auto stream = stream_.lock()) stream->Unsubscribe(record_.lock().get());
  }

  std::weak_ptr<Stream> stream_;
  std::weak_ptr<ObservableSubscription> record_;
  WeakTracker tracker_;
  bool live_ = true;
};

Stream::Stream(UntypedSource source) : source_(std::move(source)) {}

Stream::~Stream() = default;

void Stream::Subscribe(const ITracker& tracker, UntypedHandler handler, ISubscription& subscription) {
  AddSubscriber(tracker, std::move(handler), subscription);
}

// Handles made apart over one stream share one right.
std::shared_ptr<const void> Stream::PushRight(const std::shared_ptr<Stream>& stream) {
  if (auto shared = stream->push_right_.lock(); shared.use_count() != 0) return shared;
  std::shared_ptr<const void> right(nullptr, [stream = std::weak_ptr(stream)](const void*) {
    if (const auto closing = stream.lock()) closing->Close();
  });
  stream->push_right_ = right;
  stream->closed_ = false;
  return right;
}

Stream::Record Stream::AddSubscriber(const ITracker& tracker, UntypedHandler handler,
                                     ISubscription& subscription) {
  // Nothing could call it.
  if (closed_ && !delivering_) return std::make_shared<ObservableSubscription>(std::move(handler), true);
  auto record = std::make_shared<ObservableSubscription>(std::move(handler), !delivering_);
  const auto handle = std::make_shared<Handle>(weak_from_this(), record, tracker);
  records_.push_back(record);
  if (delivering_) ++pending_activations_;
  subscription = ISubscription(handle);
  tracker.Track(handle);
  if (source_ && link_ == Link::Disconnected) Connect();
  return record;
}

int Stream::subscriberCount() const {
  return static_cast<int>(records_.size()) - pending_activations_ - pending_removals_;
}

std::string Stream::ToString() {
  return fmt::format("{}({} subs)", source_ ? "Observable" : "Subject2", subscriberCount());
}

void Stream::Deliver(const void* event) {
  bool found_broken = false;
  delivering_ = true;
  try {
    if (Accept(event)) found_broken = CallSubscribers(event);
  } catch (...) {
    AfterIteration(false);
    throw;
  }
  AfterIteration(found_broken);
}

// No record leaves the list during a delivery, and those that join it are inactive.
bool Stream::CallSubscribers(const void* event) {
  bool found_broken = false;
  for (size_t i = 0, count = records_.size(); i < count; ++i) {
    ObservableSubscription& record = *records_[i];
    if (!record.active) continue;
    if (record.is_broken) [[unlikely]] {
      ReportLostHandle();
      found_broken = true;
      continue;
    }
    try {
      record.onEvent(event);
    } catch (...) {
      DropFailed(record);
    }
  }
  return found_broken;
}

void Stream::DropFailed(ObservableSubscription& record) {
  const std::exception_ptr error = std::current_exception();
  Log::Exception(error, "message",
                 fmt::format("Exception on event, unsubscribing! {}\n\n", MessageOf(error)));
  if (!record.have_unsubscribed) Unsubscribe(&record);
}

// The record has gone already if its handler threw.
void Stream::Unsubscribe(ObservableSubscription* record) {
  if (record) record->Unsubscribe();
  ++pending_removals_;
  if (!delivering_) Sweep();
}

void Stream::AfterIteration(bool found_broken) {
  delivering_ = false;
  if (pending_activations_ != 0) {
    for (const Record& record : records_) record->active = !record->have_unsubscribed;
    pending_activations_ = 0;
  }
  if (found_broken || pending_removals_ != 0) Sweep();
}

// Reporting a record, or destroying its handler, may run any code, so the list is made whole first.
void Stream::Sweep() {
  std::vector<Record> removed;
  std::erase_if(records_, [&](const Record& record) {
    const bool gone = record->have_unsubscribed || record->is_broken;
    if (gone) removed.push_back(record);
    return gone;
  });
  pending_removals_ = 0;
  for (const Record& record : removed) {
    if (record->is_broken) ReportLostHandle();
  }
  DisconnectIfUnused();
}

// A source may emit at once, and the subscriber may answer by leaving or by subscribing again. The source
// keeps copies of the push for as long as it can push, and the last copy to go says so.
void Stream::Connect() {
  link_ = Link::Connecting;
  feed_lost_ = false;
  const uint64_t connection = ++connections_;
  const std::shared_ptr<const void> feed(nullptr, [stream = weak_from_this(), connection](const void*) {
    if (const auto fed = stream.lock()) fed->LoseFeed(connection);
  });
  try {
    connection_ = source_([stream = shared_from_this(), feed](const void* event) {
      std::shared_ptr(stream)->SubmitFromSource(event);
    });
  } catch (...) {
    link_ = Link::Disconnected;
    throw;
  }
  link_ = Link::Connected;
  if (!delivering_) DisconnectIfUnused();
  CloseIfUnreachable();
}

void Stream::LoseFeed(uint64_t connection) {
  if (connection != connections_) return;
  feed_lost_ = true;
  CloseIfUnreachable();
}

// While a handle is left, a subscriber may yet connect the stream again.
void Stream::CloseIfUnreachable() {
  if (link_ == Link::Connected && feed_lost_ && !source_) Close();
}

void Stream::Close() {
  closed_ = true;
  if (!delivering_) ReleaseIfClosed();
}

// Their handlers may run any code as they go, so the list is emptied first.
void Stream::ReleaseIfClosed() {
  if (!closed_ || records_.empty()) return;
  const std::vector<Record> released = std::exchange(records_, {});
  pending_activations_ = 0;
  pending_removals_ = 0;
  DisconnectIfUnused();
}

void Stream::DisconnectIfUnused() {
  if (link_ != Link::Connected || !records_.empty()) return;
  link_ = Link::Disconnected;
  std::exchange(connection_, {}).Unsubscribe();
}

}  // namespace library
