#pragma once

#include "library/functional/log.h"
#include "library/reactive/rx_ref.h"
#include "library/util/serializers.h"

namespace library {

/// A place that keeps values of one type by key, from one run of the app to the next.
template <class StoreT>
class ILocalStorage {
 public:
  virtual ~ILocalStorage() = default;

  virtual void Set(const std::string& key, const StoreT& value) const = 0;
  virtual Option<StoreT> Get(const std::string& key) const = 0;
};

/// A value that outlives the run. Every read goes to the store; subscribers hear only of what is written
/// through this value or a copy of it.
template <class SourceT>
class IStoredValue : public IRxRef<SourceT> {
 public:
  explicit IStoredValue(std::shared_ptr<RefStream<SourceT>> stream) : IRxRef<SourceT>(std::move(stream)) {}

  SourceT Get() const { return this->value(); }
};

/// The machinery behind an `IStoredValue`.
template <class SourceT, class StoreT>
class StoredValue final : public RefStream<SourceT> {
 public:
  using Serializer = std::shared_ptr<const ISerializer<SourceT, StoreT>>;

  StoredValue(std::string key, SourceT default_value, Serializer serializer,
              const ILocalStorage<StoreT>& storage)
      : RefStream<SourceT>(default_value, IsSame),
        key(std::move(key)),
        defaultValue(std::move(default_value)),
        rw(std::move(serializer)),
        localStorage(storage) {}

  SourceT value() override {
    const Option<StoreT> stored = localStorage.Get(key);
    if (!stored) return defaultValue;
    return rw->Read(*stored).GetOrInvoke([&] {
      Log::Error(
          fmt::format("Error parsing: key={}, result={}. Falling back to default value.", key, *stored));
      return defaultValue;
    });
  }

  void Set(SourceT changed) override {
    if (IsSame(value(), changed) || (!localStorage.Get(key) && AreEqual(changed, defaultValue))) return;
    if (!rw->CanWrite(changed)) {
      return Log::Error(fmt::format("Cannot store key={}: the value holds a separator character.", key));
    }
    localStorage.Set(key, rw->Write(changed));
    if (observed_) RefStream<SourceT>::Set(std::move(changed));
  }

  Stream::Record AddSubscriber(const ITracker& tracker, UntypedHandler handler,
                               ISubscription& subscription) override {
    Pull();
    return Stream::AddSubscriber(tracker, std::move(handler), subscription);
  }

 private:
  /// Each collection is one of its own, whatever it holds.
  static bool IsSame(const SourceT& a, const SourceT& b) {
    return !engine::detail::Sequence<SourceT> && AreEqual(a, b);
  }

  void Pull() override {
    if (!std::exchange(observed_, true)) this->Store(value());
  }

  std::string key;
  SourceT defaultValue;
  Serializer rw;
  const ILocalStorage<StoreT>& localStorage;
  bool observed_ = false;
};

}  // namespace library
