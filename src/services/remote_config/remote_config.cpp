/*
 * Builds the configuration that the app reads, from the local defaults and from one app-wide
 * future that the fetch completes. Readers look at that future at every call, so those handed out
 * earlier switch to the remote values without being replaced. Until then the immediate reader
 * answers from the defaults, while the waiting one suspends. A second kind of configuration never
 * looks at the future.
 */
#include "services/remote_config/remote_config.h"

#include "engine/base/app_wide.h"

namespace services {

namespace RemoteConfig {
namespace {

// Points to a virtual method of the interface, so the same getter works on the defaults and on the
// fetched values.
template <class A>
using Getter = Option<A> (IRemoteValues::*)(const std::string&) const;

struct FetchCompletion {
  Future<RemoteFetchedPtr> future;
};

template <class A>
Task<Option<A>> Finished(Option<A> value) {
  co_return value;
}

// The key is taken by value because the coroutine can outlive the caller's string. It checks once
// a frame, and goes on waiting if the fetch never completes. A None from the getter is passed on
// without a log entry; only an exception is logged.
template <class A>
Task<Option<A>> ReadAfterFetch(std::string key, Getter<A> get, const char* type_name) {
  while (!ImplInit::instance().isCompleted()) co_await NextFrameStart();
  try {
    co_return std::invoke(get, *ImplInit::instance().CurrentValue(), key);
  } catch (const std::exception& error) {
    Log::Error(
        fmt::format("Remote config {} not present or is not {} type. {}", key, type_name, error.what()));
    co_return None;
  }
}

/// What both kinds of configuration share: the defaults and the three readers, made once. `Impl` makes the
/// readers.
template <class Impl>
class WithDefaults : public IRemoteConfig {
 public:
  const ConfigValue<std::string>& string_() const override { return string_reader_; }
  const ConfigValue<bool>& bool_() const override { return bool_reader_; }
  const ConfigValue<int64_t>& long_() const override { return long_reader_; }
  const LocalConfigValues& defaultValues() const override { return *defaults_; }

 private:
  // bind_front stores a copy of the shared pointer, so a reader keeps the defaults alive by
  // itself.
  template <class A>
  ConfigValue<A> Reader(Getter<A> get, const char* type_name) const {
    return Impl::MakeReader(std::bind_front(get, defaults_), get, type_name);
  }

  // Must stay above the readers: members are initialised in the order of declaration, and Reader
  // copies this pointer.
  std::shared_ptr<const LocalConfigValues> defaults_ =
      std::make_shared<LocalConfigValues>(LocalConfigValues::LoadDefaultConfig());
  ConfigValue<std::string> string_reader_ = Reader(&IRemoteValues::GetString, "string");
  ConfigValue<bool> bool_reader_ = Reader(&IRemoteValues::GetBool, "bool");
  ConfigValue<int64_t> long_reader_ = Reader(&IRemoteValues::GetLong, "long");
};

class ImplWithRemote final : public WithDefaults<ImplWithRemote> {
 public:
  template <class A>
  static ConfigValue<A> MakeReader(auto local, Getter<A> get, const char* type_name) {
    const auto unreliable = [=](const std::string& key) {
      const Option<RemoteFetchedPtr> fetched = ImplInit::instance().CurrentValue();
      // Once the fetch is there, its answer stands even if it is None; this lambda does not go
      // back to the local value.
      return fetched ? std::invoke(get, *fetched, key) : local(key);
    };
    return {unreliable, local, [=](const std::string& key) { return ReadAfterFetch(key, get, type_name); }};
  }

  IFuture<Option<RemoteValuesPtr>> remoteFetched() const override {
    return ImplInit::instance().Map([](const RemoteValuesPtr& values) { return Some(values); });
  }

  IFuture<Unit> initialized() const override { return initialized_; }

 private:
  IFuture<Unit> initialized_ = ImplInit::instance().DiscardValue();
};

class ImplWithoutRemote final : public WithDefaults<ImplWithoutRemote> {
 public:
  template <class A>
  static ConfigValue<A> MakeReader(auto local, Getter<A>, const char*) {
    // All three sources are the defaults, and the task has its value without waiting for a fetch.
    return {local, local, [=](const std::string& key) { return Finished(local(key)); }};
  }

  IFuture<Option<RemoteValuesPtr>> remoteFetched() const override {
    return FutureFn::CreateCompleted(Option<RemoteValuesPtr>());
  }
  IFuture<Unit> initialized() const override { return FutureFn::CreateCompleted(Unit()); }
};

}  // namespace

const IRemoteConfig& instance() {
  return AppWide<ImplWithRemote>();
}

bool HasArrived() {
  return ImplInit::instance().isCompleted();
}

std::unique_ptr<IRemoteConfig> WithoutRemote() {
  return std::make_unique<ImplWithoutRemote>();
}

IFuture<RemoteFetchedPtr> ImplInit::instance() {
  return AppWide<FetchCompletion>().future;
}

// Completing the future makes HasArrived true and lets the waiting reads go on.
void ImplInit::Init(RemoteFetchedPtr fetched) {
  AppWide<FetchCompletion>().future.Complete(std::move(fetched));
}

}  // namespace RemoteConfig

}  // namespace services
