#pragma once

#include "engine/time/task.h"
#include "library/functional/log.h"
#include "library/functional/option.h"
#include "services/services.h"

namespace services {

/// A key that must have a value: a read that finds none logs an error and gives false, 0 or no text.
struct RemoteConfigKey {
  std::string key;

  std::string ToString() const { return key; }
};

/// A key that may well have no value.
struct RemoteConfigKeyOptional {
  std::string key;

  std::string ToString() const { return key; }
};

/// Reads the values of one type. *Local* is the default, *remote* waits for the fetch without a time limit,
/// and *unreliable* is whichever is known now.
template <class A>
class ConfigValue {
 public:
  using Read = std::function<Option<A>(const std::string&)>;
  using AwaitedRead = std::function<Task<Option<A>>(const std::string&)>;

  ConfigValue(Read unreliable, Read local, AwaitedRead remote)
      : getUnreliable(std::move(unreliable)), getLocal(std::move(local)), getRemote(std::move(remote)) {}

  A GetUnreliable(const RemoteConfigKey& key) const {
    return Required(getUnreliable(key.key), "GetUnreliable", key);
  }
  Option<A> GetUnreliableOpt(const RemoteConfigKeyOptional& key) const { return getUnreliable(key.key); }
  A GetLocal(const RemoteConfigKey& key) const { return Required(getLocal(key.key), "GetLocal", key); }
  Task<Option<A>> GetRemoteOpt(const RemoteConfigKeyOptional& key) const { return getRemote(key.key); }

  Task<A> GetRemote(RemoteConfigKey key) const {
    const Option<A> value = co_await getRemote(key.key);
    co_return Required(value, "GetRemote", key);
  }

 private:
  static A Required(const Option<A>& value, std::string_view read, const RemoteConfigKey& key) {
    if (!value) Log::Error(fmt::format("Fetching {} for key={}, but was not found.", read, key.key));
    return value.unsafeGet();
  }

  Read getUnreliable, getLocal;
  AwaitedRead getRemote;
};

}  // namespace services
