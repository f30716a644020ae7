/*
 * Turns the app's default configuration from JSON text into a typed lookup table. The text is
 * parsed into records, each holding the one value that its type number names, and the records are
 * then moved into a map by key. Faults are thrown at the step that finds them instead of being
 * skipped, so a table exists only if the whole document was good.
 */
#include "services/remote_config/default_values.h"

#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/data/text_resource.h"
#include "library/functional/log.h"

namespace services {

namespace RemoteConfig {
namespace {

bool IsText(const Node& value) {
  return value.GetKind() == Node::Kind::Text;
}

// A quoted "true" is Text and fails here, although its characters match.
bool IsBool(const Node& value) {
  return !IsText(value) && (value.Is("true") || value.Is("false"));
}

// Looks only at the characters: 12 and -5 pass, while 1.5 and 1e3 fail on the "." and the "e".
bool IsInteger(const Node& value) {
  return value.GetKind() == Node::Kind::Plain &&
         value.Scalar().find_first_not_of("-0123456789") == std::string::npos;
}

// The key is read only for the error messages. The result refers to the node that was found, so
// use it while the parsed document is alive.
const Node& ValidateKeyValue(const Node& entry, std::string_view member,
                             bool (*has_right_type)(const Node&)) {
  const auto key = entry.Get<std::string>("Key", "");
  const Node* value = entry.Find(member);
  if (!value) throw ContentError(fmt::format("Tried parsing {}, but could not find key {}.", key, member));
  if (!has_right_type(*value))
    throw ContentError(fmt::format("Tried parsing {}, but {} was not of correct type.", key, member));
  return *value;
}

// "Ads.json" gives the contents of the resource "Ads", while a value without that ending comes
// back unchanged.
std::string TextOrNamedResource(const std::string& value) {
  constexpr std::string_view kEnding = ".json";
  if (!value.ends_with(kEnding)) return value;
  try {
    return LoadTextResource(value.substr(0, value.size() - kEnding.size()));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Error trying to get file `{}`: {}", value, error.what()));
    throw;
  }
}

std::out_of_range UnknownType(RemoteConfigValueType type) {
  return std::out_of_range(fmt::format("There is no remote config value type {}.", static_cast<int>(type)));
}

// The alternative stored here decides which getter answers later: a Long of 1 is found by GetLong,
// but GetBool gives None for it.
providers::ConfigDefault ValueOf(const RemoteConfigKeyAndValue& record) {
  switch (record.Type) {
    case RemoteConfigValueType::Bool:
      return record.BoolValue;
    case RemoteConfigValueType::Long:
      return record.LongValue;
    case RemoteConfigValueType::String:
      return record.StringValue;
  }
  throw UnknownType(record.Type);
}

}  // namespace

RemoteConfigKeyAndValue RemoteConfigKeyAndValue::Read(const Node& entry) {
  RemoteConfigKeyAndValue record;
  if (const Node* key = entry.Find("Key")) record.Key = Some(key->Scalar());
  // The cast accepts any number. 0, 1 and 2 reach a case below, while 3 matches none and ends in
  // the throw after the switch.
  record.Type = static_cast<RemoteConfigValueType>(entry.At("Type").As<int>());
  switch (record.Type) {
    case RemoteConfigValueType::Bool:
      record.BoolValue = ValidateKeyValue(entry, "BoolValue", IsBool).As<bool>();
      return record;
    case RemoteConfigValueType::Long:
      record.LongValue = ValidateKeyValue(entry, "LongValue", IsInteger).As<int64_t>();
      return record;
    case RemoteConfigValueType::String:
      record.StringValue = TextOrNamedResource(ValidateKeyValue(entry, "StringValue", IsText).Scalar());
      return record;
  }
  throw UnknownType(record.Type);
}

std::string RemoteConfigKeyAndValue::ToString() const {
  return fmt::format("[Key={}, Type={}, StringValue={}, LongValue={}, BoolValue={}]", Key.unsafeGet(),
                     static_cast<int>(Type), StringValue, LongValue, TextOf(BoolValue));
}

std::string RemoteConfigData::LoadRemoteConfigLocalJson() {
  return LoadTextResource("Builder-Generated/RemoteConfigData");
}

RemoteConfigData RemoteConfigData::Parse(std::string_view json) {
  try {
    const Node document = ParseJson(json);
    const Node* entries = document.Find("m_Data");
    // A missing or null list leaves m_Data as None, which Create refuses. An empty list is
    // different: it gives Some with no records.
    if (!entries || entries->IsNull()) return {};
    std::vector<RemoteConfigKeyAndValue> records;
    for (const Node& entry : entries->Items()) records.push_back(RemoteConfigKeyAndValue::Read(entry));
    return {Some(std::move(records))};
  } catch (...) {
    Log::Exception(std::current_exception());
    throw;
  }
}

LocalConfigValues LocalConfigValues::Create(const RemoteConfigData& data) {
  providers::ConfigDefaults table;
  for (const RemoteConfigKeyAndValue& record : data.m_Data.GetOrThrow("The defaults have no m_Data.")) {
    const std::string key = record.Key.GetOrThrow("A default has no key.");
    // try_emplace keeps the first value and reports false for a repeated key, so a duplicate stops
    // the build and never overwrites silently.
    if (!table.try_emplace(key, ValueOf(record)).second)
      throw ContentError("There are two defaults for " + key + ".");
  }
  return LocalConfigValues(std::move(table));
}

}  // namespace RemoteConfig

}  // namespace services
