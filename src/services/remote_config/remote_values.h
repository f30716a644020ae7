#pragma once

#include <cstdint>

#include "library/functional/option.h"
#include "services/services.h"

namespace services {

/// Values by key. None means that there is no value of that type.
class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;

  virtual Option<std::string> GetString(const std::string& key) const = 0;
  virtual Option<bool> GetBool(const std::string& key) const = 0;
  virtual Option<int64_t> GetLong(const std::string& key) const = 0;
};

/// The values of a fetch that has completed.
class IRemoteFetched : public IRemoteValues {};

using RemoteValuesPtr = std::shared_ptr<const IRemoteValues>;
using RemoteFetchedPtr = std::shared_ptr<const IRemoteFetched>;

}  // namespace services
