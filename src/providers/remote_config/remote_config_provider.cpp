#include "providers/remote_config/remote_config_provider.h"

#include "engine/base/app_wide.h"
#include "engine/data/codec.h"
#include "providers/remote_config/table_remote_config.h"

namespace providers {
namespace {

struct Chosen {
  std::shared_ptr<IRemoteConfigProvider> provider = std::make_shared<TableRemoteConfig>();
};

}  // namespace

bool RemoteValue::AsBool() const {
  return Node::Plain(text).As<bool>();
}

int64_t RemoteValue::AsLong() const {
  return Node::Plain(text).As<int64_t>();
}

std::shared_ptr<IRemoteConfigProvider>& RemoteConfigProvider() {
  return AppWide<Chosen>().provider;
}

}  // namespace providers
