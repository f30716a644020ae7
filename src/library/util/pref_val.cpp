/*
 * Builds stored values on top of the preferences. Each factory picks a serializer, whose output
 * type decides whether the entry is kept as an int, a float or a string; `Make` and `Custom` then
 * join it with the key, the default and the one shared storage for that type. The flag functions
 * at the end go straight to the preferences and do not save.
 */
#include "library/util/pref_val.h"

#include "engine/platform/preferences.h"

namespace library {
namespace PrefVal {
namespace {

// The getter and setter are template arguments, so the class has no state and one constant
// instance can serve all keys.
template <class StoreT, auto Read, auto Write>
class PreferenceStorage final : public ILocalStorage<StoreT> {
 public:
  void Set(const std::string& key, const StoreT& value) const override {
    Write(key, value);
    Preferences::Save();
  }
  Option<StoreT> Get(const std::string& key) const override {
    // The key is tested first because the getter would give its fallback for a missing one, and a
    // stored 0 or empty text could not be told from no entry.
    return Preferences::HasKey(key) ? Some(Read(key, {})) : None;
  }
};

using PrefStorageInt = PreferenceStorage<int, Preferences::GetInt, Preferences::SetInt>;
using PrefStorageFloat = PreferenceStorage<float, Preferences::GetFloat, Preferences::SetFloat>;
using PrefStorageString = PreferenceStorage<std::string, Preferences::GetString, Preferences::SetString>;

// `StoreT` follows from what the serializer writes: `BoolSerializer` writes an int, so a `bool`
// goes to the int storage. The arguments of `Custom` are spelled out because they cannot be
// deduced from a pointer to the concrete serializer.
template <class Serializer, class SourceT>
IStoredValue<SourceT> Make(std::string key, SourceT default_value) {
  using StoreT = decltype(Serializer().Write(default_value));
  return Custom<SourceT, StoreT>(std::move(key), std::move(default_value), std::make_shared<Serializer>());
}

}  // namespace

template <class StoreT>
const ILocalStorage<StoreT>& PrefStorage() {
  // A function-local static is made on first use and lives until the program exits, so the
  // reference can be handed to stored values.
  static const std::conditional_t<
      std::same_as<StoreT, int>, PrefStorageInt,
      std::conditional_t<std::same_as<StoreT, float>, PrefStorageFloat, PrefStorageString>>
      storage;
  return storage;
}
// `Custom` is a header template that calls `PrefStorage` from other source files, while the body
// is only here, so each storage type must be instantiated explicitly.
template const ILocalStorage<int>& PrefStorage();
template const ILocalStorage<float>& PrefStorage();
template const ILocalStorage<std::string>& PrefStorage();

IStoredValue<int> Int(std::string key, int default_value) {
  return Make<IdentitySerializer<int>>(std::move(key), default_value);
}

IStoredValue<uint32_t> UInt(std::string key, uint32_t default_value) {
  // The number kept is not the plain value: 0 is stored as -2147483648 and 2147483648 as 0, so
  // such a key must not be read as an `Int`.
  return Make<UIntSerializer>(std::move(key), default_value);
}

IStoredValue<float> Float(std::string key, float default_value) {
  return Make<IdentitySerializer<float>>(std::move(key), default_value);
}

IStoredValue<bool> Bool(std::string key, bool default_value) {
  return Make<BoolSerializer>(std::move(key), default_value);
}

IStoredValue<std::string> String(std::string key, std::string default_value) {
  return Make<IdentitySerializer<std::string>>(std::move(key), std::move(default_value));
}

IStoredValue<std::vector<std::string>> StringArray(std::string key, std::vector<std::string> default_value) {
  return Make<StringArraySerializer>(std::move(key), std::move(default_value));
}

IStoredValue<std::set<std::string>> StringSet(std::string key, std::set<std::string> default_value) {
  return Make<StringSetSerializer>(std::move(key), std::move(default_value));
}

IStoredValue<Instant> DateTime(std::string key, Instant default_value) {
  // Kept as text, since a count of ticks does not fit the int storage.
  return Make<DateTimeSerializer>(std::move(key), default_value);
}

}  // namespace PrefVal

bool PrefsUtils::GetBool(std::string_view key, bool default_value) {
  // Only 1 is true; a stored 2 reads as false, whereas `BoolSerializer` rejects it. The default
  // passes through the same comparison as 1 or 0.
  return Preferences::GetInt(key, default_value) == 1;
}

void PrefsUtils::SetBool(std::string_view key, bool value) {
  Preferences::SetInt(key, value);
}

}  // namespace library
