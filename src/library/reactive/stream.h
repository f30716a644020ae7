#pragma once

// The machinery behind the handles of observable.h, rx_ref.h and rx_val.h. Only a new kind of stream needs
// it.

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "library/functional/value_handler.h"
#include "library/reactive/subscription.h"
#include "library/reactive/tracker.h"

namespace library {

/// Connects a stream to its source: is given the stream's own push, and gives the handle that disconnects.
using UntypedSource = std::function<ISubscription(UntypedHandler)>;

/// A stream's record of one subscriber.
struct ObservableSubscription {
  UntypedHandler onEvent;
  /// False for one that has ended, and for one made during a delivery until that is over.
  bool active = false;
  bool have_unsubscribed = false;
  /// Set by the handle, when every owner has dropped it without ending it.
  bool is_broken = false;

  void Unsubscribe();
  std::string ToString() const;
};

/// The subscribers of a stream of any type, and its connection to a source. Handlers may do anything during a
/// delivery: new subscribers wait for its end, and so does the removal of old ones.
class Stream : public std::enable_shared_from_this<Stream> {
 public:
  using Record = std::shared_ptr<ObservableSubscription>;

  /// With a source, the stream is connected to it only while it has subscribers.
  explicit Stream(UntypedSource source);
  virtual ~Stream();

  /// The pointer for the handles of a stream that has a source. When they have all gone nobody can subscribe
  /// again, so the stream lets go of the source, which would otherwise hold it and be held by it for ever.
  /// Once its source can no longer push either, it lets go of its subscribers.
  template <std::derived_from<Stream> T>
  static std::shared_ptr<T> ForHandles(std::shared_ptr<T> stream) {
    T* const handled = stream.get();
    // Weak pointers may outlive the handles, and with them this deleter.
    return {handled, [stream = std::shared_ptr<Stream>(std::move(stream))](T*) mutable {
              const std::shared_ptr<Stream> released = std::exchange(stream, nullptr);
              released->ReleaseSource();
              released->CloseIfUnreachable();
            }};
  }

  /// These write `subscription` before the handler can be called. Only `Subscribe` gives a reactive value's
  /// current value.
  virtual void Subscribe(const ITracker& tracker, UntypedHandler handler, ISubscription& subscription);
  virtual Record AddSubscriber(const ITracker& tracker, UntypedHandler handler, ISubscription& subscription);

  /// A share in the right to push into a stream without a source. Once the last share has gone nothing can
  /// reach its subscribers, so the stream lets go of them, and of whatever they keep, after its delivery.
  static std::shared_ptr<const void> PushRight(const std::shared_ptr<Stream>& stream);

  int subscriberCount() const;
  const UntypedSource& source() const { return source_; }
  virtual std::string ToString();

 protected:
  bool delivering() const { return delivering_; }
  /// For the end of a delivery and of the events that it queued.
  void ReleaseIfClosed();
  /// One whole delivery, with the tidying after it.
  void Deliver(const void* event);

  /// Whether an event whose turn has come goes to the subscribers.
  virtual bool Accept(const void*) { return true; }
  virtual void SubmitFromSource(const void* event) = 0;
  /// Forgets what only a handle could ask for again, once no handle is left.
  virtual void ReleaseSource() { source_ = nullptr; }

 private:
  class Handle;

  inline bool CallSubscribers(const void* event);
  void DropFailed(ObservableSubscription& record);
  void Unsubscribe(ObservableSubscription* record);
  inline void AfterIteration(bool found_broken);
  void Sweep();
  void Connect();
  void DisconnectIfUnused();
  void Close();
  /// For a connection whose source has dropped every copy of the push it was given.
  void LoseFeed(uint64_t connection);
  /// Closes a stream that nobody can subscribe to nor push into.
  void CloseIfUnreachable();

  std::vector<Record> records_;
  bool delivering_ = false;
  int pending_activations_ = 0;
  int pending_removals_ = 0;
  std::weak_ptr<const void> push_right_;
  bool closed_ = false;

  UntypedSource source_;
  enum class Link { Disconnected, Connecting, Connected } link_ = Link::Disconnected;
  ISubscription connection_;
  uint64_t connections_ = 0;
  bool feed_lost_ = false;
};

/// The order in which a stream takes the events that were submitted during a delivery.
enum class QueueOrder {
  /// The first is taken and the last moves into its place: a, b, c arrive as a, c, b.
  LastFillsGap,
  AsSubmitted,
};

/// A stream of `A`, with the queue that keeps its deliveries from nesting.
template <class A>
class StreamOf : public Stream {
 public:
  explicit StreamOf(UntypedSource source = nullptr, QueueOrder order = QueueOrder::LastFillsGap)
      : Stream(std::move(source)), order_(order) {}

  /// The caller keeps the stream alive, since a handler may drop every other owner.
  void Submit(A event) {
    if (delivering()) return queue_.push_back({std::move(event)});
    try {
      Deliver(&event);
    } catch (...) {
      DeliverQueued();
      ReleaseIfClosed();
      throw;
    }
    if (!queue_.empty()) DeliverQueued();
    ReleaseIfClosed();
  }

 private:
  struct Queued {
    A event;
  };

  void SubmitFromSource(const void* event) final { Submit(*static_cast<const A*>(event)); }

  void DeliverQueued() {
    std::exception_ptr failure;
    while (!queue_.empty()) {
      try {
        const Queued next = TakeQueued();
        Deliver(&next.event);
      } catch (...) {
        failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }

  Queued TakeQueued() {
    Queued next = std::move(queue_.front());
    if (order_ == QueueOrder::AsSubmitted || queue_.size() == 1) {
      queue_.erase(queue_.begin());
    } else {
      queue_.front() = std::move(queue_.back());
      queue_.pop_back();
    }
    return next;
  }

  std::vector<Queued> queue_;
  QueueOrder order_;
};

namespace ObservableFn {

using OnError = std::function<void(const std::string& error_message)>;
using OnException = std::function<void(const std::string& error_message, const std::exception_ptr&)>;

/// Set this to hear, as well as the log, of subscription handles that were lost without being ended.
OnError& onError();
/// Its companion for the app's own use: streams do not call it.
OnException& onException();

}  // namespace ObservableFn
}  // namespace library
