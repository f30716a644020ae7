#pragma once

#include "library/async/future_tasks.h"
#include "library/reactive/bridges.h"
#include "library/reactive/rx_val_ops.h"
#include "services/remote_config/config_value.h"

namespace services {

/// Remote values as reactive ones: what is known now, and after the fetch the remote answer.
namespace RemoteConfigExts {

template <class A>
IRxVal<A> ToReactiveConfig(const ConfigValue<A>& reader, const RemoteConfigKey& key) {
  const A initial = reader.GetUnreliable(key);
  return Map(ToRxVal(ToFuture(reader.GetRemote(key))),
             [initial](const Option<A>& remote) { return remote.GetOrElse(initial); });
}

template <class A>
IRxVal<A> ToReactiveConfig(const ConfigValue<A>& reader, const RemoteConfigKeyOptional& key, A fallback) {
  const Option<A> initial = reader.GetUnreliableOpt(key);
  return Map(ToRxVal(ToFuture(reader.GetRemoteOpt(key))),
             [initial, fallback](const Option<Option<A>>& remote) {
               return remote.GetOrElse(initial).GetOrElse(fallback);
             });
}

}  // namespace RemoteConfigExts

}  // namespace services
