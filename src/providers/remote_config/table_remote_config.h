#pragma once

#include "engine/data/node.h"
#include "providers/remote_config/remote_config_provider.h"

namespace providers {

/// Serves a flat JSON table: from the setting "remote_config.url" if there is one, else from
/// remote_config.json in the data folder, else the shipped one.
class TableRemoteConfig final : public IRemoteConfigProvider {
 public:
  FetchSettings GetSettings() const override { return settings_; }
  void SetSettings(FetchSettings settings) override { settings_ = settings; }
  Task<> SetDefaultsAsync(ConfigDefaults defaults) override;
  Task<> FetchAsync() override;
  Task<> ActivateAsync() override;
  RemoteValue GetValue(const std::string& key) const override;

 private:
  FetchSettings settings_;
  ConfigDefaults defaults_;
  Node fetched_, active_;
};

}  // namespace providers
