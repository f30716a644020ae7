#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/ordered_map.h"
#include "engine/time/task.h"
#include "providers/providers.h"

namespace providers {

using ConfigDefault = std::variant<bool, int64_t, std::string>;
using ConfigDefaults = OrderedMap<std::string, ConfigDefault>;

enum class ValueSource {
  StaticValue,  ///< The key is unknown.
  RemoteValue,
  DefaultValue,
};

/// A value as the service holds it: a text, which its reader converts.
struct RemoteValue {
  /// These throw if the text is not of that kind.
  bool AsBool() const;
  int64_t AsLong() const;

  ValueSource source = ValueSource::StaticValue;
  std::string text;
};

struct FetchSettings {
  int64_t timeout_ms = 60'000;
  /// A fetch that comes sooner after the last one is answered from the device.
  int64_t minimum_interval_ms = 12 * 60 * 60'000;
};

/// A service on which the studio changes values without a new build. Its tasks end on a later frame.
class IRemoteConfigProvider {
 public:
  virtual ~IRemoteConfigProvider() = default;

  virtual FetchSettings GetSettings() const = 0;
  virtual void SetSettings(FetchSettings settings) = 0;
  virtual Task<> SetDefaultsAsync(ConfigDefaults defaults) = 0;
  virtual Task<> FetchAsync() = 0;
  /// Only now do the fetched values begin to answer.
  virtual Task<> ActivateAsync() = 0;
  virtual RemoteValue GetValue(const std::string& key) const = 0;
};

/// The app's provider: a `TableRemoteConfig`, unless another is put here first.
std::shared_ptr<IRemoteConfigProvider>& RemoteConfigProvider();

}  // namespace providers
