/*
 * Reduces boolean streams to bare signals, and replaces an inner subscription even when calls
 * nest.
 */
#include "library/reactive/observable_ops.h"

namespace library {

IRxObservable2<Unit> FilterBool(const IRxObservable2<bool>& source, bool emit_when_true) {
  return Collect(source, [=](bool value) { return Opt(value == emit_when_true, Unit()); });
}

IRxObservable2<Unit> FilterTrue(const IRxObservable2<bool>& source) {
  return FilterBool(source, true);
}

IRxObservable2<Unit> FilterFalse(const IRxObservable2<bool>& source) {
  return FilterBool(source, false);
}

void InnerSubscription::End() {
  ++endings_;
  // Empties the slot before unsubscribing, so a nested call finds nothing left to end.
  std::exchange(current_, {}).Unsubscribe();
}

void InnerSubscription::Switch(const std::function<ISubscription()>& subscribe) {
  // If `endings_` is 4, this expects 5; a nested `Switch` makes it 6, so the outer subscription is
  // dropped.
  const uint64_t expected_endings = endings_ + 1;
  End();
  const ISubscription subscription = subscribe();
  if (endings_ == expected_endings) {
    current_ = subscription;
  } else {
    subscription.Unsubscribe();
  }
}

}  // namespace library
