#pragma once

#include "engine/data/node.h"
#include "providers/remote_config/remote_config_provider.h"
#include "services/remote_config/remote_values.h"

namespace services {

namespace RemoteConfig {

enum class RemoteConfigValueType : int32_t { Bool, Long, String };

/// One entry of the defaults document. Only the value that `Type` names is set.
struct RemoteConfigKeyAndValue {
  /// A string that ends in ".json" stands for the text resource of that name. Throws if the entry is faulty.
  static RemoteConfigKeyAndValue Read(const Node& entry);

  std::string ToString() const;

  Option<std::string> Key;
  RemoteConfigValueType Type = RemoteConfigValueType::Bool;
  std::string StringValue;
  int64_t LongValue = 0;
  bool BoolValue = false;
};

/// The defaults document, which ships with the app.
struct RemoteConfigData {
  static std::string LoadRemoteConfigLocalJson();
  /// Logs what is wrong with the document, and throws it.
  static RemoteConfigData Parse(std::string_view json);
  static RemoteConfigData LoadDefaultConfig() { return Parse(LoadRemoteConfigLocalJson()); }

  Option<std::vector<RemoteConfigKeyAndValue>> m_Data;
};

/// The default of every key.
class LocalConfigValues final : public IRemoteValues {
 public:
  /// Throws unless there are records, each with a key of its own.
  static LocalConfigValues Create(const RemoteConfigData& data);
  static LocalConfigValues LoadDefaultConfig() { return Create(RemoteConfigData::LoadDefaultConfig()); }

  template <class A>
  Option<A> Get(const std::string& key) const {
    const A* value = values.contains(key) ? std::get_if<A>(&values.at(key)) : nullptr;
    return value ? Some(*value) : None;
  }

  /// Throws where `Get` gives None.
  template <class A>
  A GetUnsafe(const std::string& key) const {
    return std::get<A>(values.at(key));
  }

  Option<std::string> GetString(const std::string& key) const override { return Get<std::string>(key); }
  Option<bool> GetBool(const std::string& key) const override { return Get<bool>(key); }
  Option<int64_t> GetLong(const std::string& key) const override { return Get<int64_t>(key); }

  const providers::ConfigDefaults values;

 private:
  explicit LocalConfigValues(providers::ConfigDefaults table) : values(std::move(table)) {}
};

}  // namespace RemoteConfig

}  // namespace services
