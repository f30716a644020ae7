#pragma once

#include "library/reactive/rx_value.h"

namespace library {

/// The machinery behind an `IRxRef`. Derive from it for a reference that does more when it is written.
template <class A>
class RefStream : public ValueStream<A> {
 public:
  explicit RefStream(A value, Comparer<A> comparer = nullptr)
      : ValueStream<A>(std::move(value), std::move(comparer)) {}

  virtual void Set(A value) {
    if (this->Store(value)) this->Submit(std::move(value));
  }

  std::string ToString() override { return this->Describe("RxRef", "value"); }
};

/// A reactive value that can be written.
template <class A>
class IRxRef : public IRxVal<A> {
 public:
  /// A new reference that holds a default-made `A`.
  IRxRef() : IRxRef(std::make_shared<RefStream<A>>(A())) {}
  explicit IRxRef(std::shared_ptr<RefStream<A>> stream) : IRxVal<A>(std::move(stream)) {}

  /// A value equal to the one held changes nothing. Any other is stored at once, even while its event has to
  /// wait for a running delivery.
  void Set(A value) const { std::static_pointer_cast<RefStream<A>>(this->stream_)->Set(std::move(value)); }

  IRxVal<A> AsVal() const { return *this; }

 private:
  /// A read-only view has none: when no reference is left, the value's subscribers are let go.
  std::shared_ptr<const void> push_right_ = Stream::PushRight(this->stream_);
};

/// A new reactive reference: keep it, and hand it out as an `IRxVal`.
template <class A>
class RxRef : public IRxRef<A> {
 public:
  RxRef() = default;
  explicit RxRef(A value, Comparer<A> comparer = nullptr)
      : IRxRef<A>(std::make_shared<RefStream<A>>(std::move(value), std::move(comparer))) {}
};

namespace RxRefFn {

template <class T>
RxRef<T> A(T value, Comparer<T> comparer = nullptr) {
  return RxRef<T>(std::move(value), std::move(comparer));
}

}  // namespace RxRefFn
}  // namespace library
