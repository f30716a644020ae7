/*
 * Converts the text of a remote value at the moment it is read, and gives access to the app's one
 * provider.
 */
#include "providers/remote_config/remote_config_provider.h"

#include "engine/data/codec.h"
#include "providers/chosen.h"
#include "providers/remote_config/table_remote_config.h"

namespace providers {

bool RemoteValue::AsBool() const {
  return Node::Plain(text).As<bool>();
}

int64_t RemoteValue::AsLong() const {
  return Node::Plain(text).As<int64_t>();
}

std::shared_ptr<IRemoteConfigProvider>& RemoteConfigProvider() {
  return Chosen<IRemoteConfigProvider, TableRemoteConfig>();
}

}  // namespace providers
