#pragma once

#include <array>
#include <memory>
#include <vector>

#include "library/functional/future.h"

namespace library {

/// The value of whichever future completes first. The winner ends the subscription to the loser.
template <class A>
IFuture<A> First(const IFuture<A>& first, const IFuture<A>& second) {
  const Future<A> result;
  const auto subscriptions = std::make_shared<std::array<IDisposable, 2>>();
  const auto beating = [&](size_t loser) {
    return [=](const A& value) {
      (*subscriptions)[loser].Dispose();
      result.TryComplete(value);
    };
  };
  (*subscriptions)[0] = first.Subscribe(beating(1));
  (*subscriptions)[1] = second.Subscribe(beating(0));
  return result;
}

/// The values of all the futures, in the order in which they completed.
template <class Futures, class A = typename Futures::value_type::Value>
IFuture<std::vector<A>> WhenAll(const Futures& futures) {
  const Future<std::vector<A>> result;
  const auto values = std::make_shared<std::vector<A>>();
  const size_t count = std::size(futures);
  for (const IFuture<A>& future : futures) {
    future.Subscribe([=](const A& value) {
      values->push_back(value);
      if (values->size() == count) result.TryComplete(std::move(*values));
    });
  }
  if (count == 0) result.TryComplete({});
  return result;
}

}  // namespace library
