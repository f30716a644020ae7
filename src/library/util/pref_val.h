#pragma once

#include "library/util/stored_value.h"

namespace library {

/// Typed values in the device's preferences. Each change is saved at once.
namespace PrefVal {

/// The preferences, as a storage of `int`, `float` or `std::string`.
template <class StoreT>
const ILocalStorage<StoreT>& PrefStorage();

template <class SourceT, class StoreT>
IStoredValue<SourceT> Custom(std::string key, SourceT default_value,
                             std::shared_ptr<const ISerializer<SourceT, StoreT>> serializer) {
  return IStoredValue<SourceT>(std::make_shared<StoredValue<SourceT, StoreT>>(
      std::move(key), std::move(default_value), std::move(serializer), PrefStorage<StoreT>()));
}

IStoredValue<int> Int(std::string key, int default_value);
IStoredValue<uint32_t> UInt(std::string key, uint32_t default_value);
IStoredValue<float> Float(std::string key, float default_value);
IStoredValue<bool> Bool(std::string key, bool default_value);
IStoredValue<std::string> String(std::string key, std::string default_value);
IStoredValue<std::vector<std::string>> StringArray(std::string key, std::vector<std::string> default_value);
IStoredValue<std::set<std::string>> StringSet(std::string key, std::set<std::string> default_value);
IStoredValue<Instant> DateTime(std::string key, Instant default_value);

template <class E>
IStoredValue<E> Enum(std::string key, E default_value) {
  return Custom<E, int>(std::move(key), default_value, std::make_shared<EnumIntSerializer<E>>());
}

template <class K, class V>
IStoredValue<std::map<K, V>> Dict(std::string key, TextSerializerPtr<K> keys, TextSerializerPtr<V> values,
                                  std::map<K, V> default_value) {
  return Custom<std::map<K, V>, std::string>(std::move(key), std::move(default_value),
                                             std::make_shared<StringDictSerializer<K, V>>(keys, values));
}

}  // namespace PrefVal

/// Plain flags in the preferences: nothing is logged, and nothing is saved before the app does so.
namespace PrefsUtils {

bool GetBool(std::string_view key, bool default_value);
void SetBool(std::string_view key, bool value);

}  // namespace PrefsUtils
}  // namespace library
