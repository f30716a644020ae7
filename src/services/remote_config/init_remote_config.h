#pragma once

#include "library/util/fetch_instance_behaviour.h"
#include "services/remote_config/remote_values.h"

namespace services {

/// Fetches the remote configuration, once in a run. If a step fails, the defaults go on answering.
class InitRemoteConfig : public FetchInstanceBehaviour<InitRemoteConfig> {
 public:
  DECLARE_TYPE(InitRemoteConfig, FetchInstanceBehaviour);

  /// Asks the provider at every call. A value that does not convert counts as none.
  class Fetched final : public IRemoteFetched {
   public:
    Option<std::string> GetString(const std::string& key) const override;
    Option<bool> GetBool(const std::string& key) const override;
    Option<int64_t> GetLong(const std::string& key) const override;
  };

  void OnStart() override;

 private:
  Routine Fetch() override;
  void OnFetched() override;
};

}  // namespace services
