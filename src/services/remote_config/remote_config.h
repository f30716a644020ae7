#pragma once

#include "library/functional/future.h"
#include "services/remote_config/config_value.h"
#include "services/remote_config/default_values.h"

namespace services {

/// The values that the studio can change without a new build, as the app sees them:
/// `RemoteConfig::instance().bool_().GetUnreliable({"CanWatchAds"})`.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual const ConfigValue<std::string>& string_() const = 0;
  virtual const ConfigValue<bool>& bool_() const = 0;
  virtual const ConfigValue<int64_t>& long_() const = 0;
  virtual IFuture<Option<RemoteValuesPtr>> remoteFetched() const = 0;
  virtual const RemoteConfig::LocalConfigValues& defaultValues() const = 0;
  /// Completes with the fetch, and never if that fails.
  virtual IFuture<Unit> initialized() const = 0;
};

namespace RemoteConfig {

/// Throws if the defaults document is faulty, and tries again at the next call.
const IRemoteConfig& instance();

/// Whether the remote values have been fetched.
bool HasArrived();

/// A configuration that answers from the defaults alone.
std::unique_ptr<IRemoteConfig> WithoutRemote();

/// The one fetch of a run.
namespace ImplInit {

IFuture<RemoteFetchedPtr> instance();
void Init(RemoteFetchedPtr fetched);

}  // namespace ImplInit
}  // namespace RemoteConfig

}  // namespace services
