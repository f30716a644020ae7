/*
 * Keeps typed values in a sorted map in memory and copies them to a JSON file on request. The
 * app-wide Store reads the file when it is made; the getters and setters then work on the map
 * alone, and changed_ tells Save whether there is anything to write. Parse and Print turn the
 * whole map from and to text, through Decode and Encode for each value.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/app_wide.h"
#include "engine/base/log.h"
#include "engine/base/traits.h"
#include "engine/platform/files.h"

namespace engine::Preferences {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A float is written as {"float": "1.5"}: JSON's own numbers have no room for NaN and the infinities.
Json Encode(const Value& value) {
  if (const auto* number = std::get_if<float>(&value)) return {{"float", fmt::format("{}", *number)}};
  return std::visit([](const auto& plain) { return Json(plain); }, value);
}

Value Decode(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer()) return json.get<int>();
  // What is neither text nor integer must be an object with the key "float"; otherwise `at`
  // throws, and the Store constructor treats the whole file as damaged.
  const std::string text = json.at("float");
  float number = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
    throw std::invalid_argument(text + " is not a number");
  }
  return number;
}

Values Parse(const std::string& text) {
  Values values;
  for (const auto& [key, json] : Json::parse(text).get<Json::object_t>()) values[key] = Decode(json);
  return values;
}

std::string Print(const Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = Encode(value);
  // Invalid UTF-8 in a text is replaced, as the default handler would throw and nothing would be
  // saved.
  return json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

class Store {
 public:
  Store() {
    try {
      // Assigned only once the whole text has been parsed, so a damaged file leaves the map empty,
      // not half filled.
      if (Files::Exists(path_)) values_ = Parse(Files::Read(path_));
    } catch (const std::exception& error) {
      SetAside(error.what());
    }
  }

  bool Has(std::string_view key) const { return values_.contains(key); }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // get_if gives null when the key holds another type, so an int 3 read as a float yields the
    // fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // Compared before the assignment below. The type counts too: int 1 over float 1 is a change,
    // and so is NaN over NaN, which is unequal to itself.
    changed_ |= added || entry->second != value;
    entry->second = value;
  }

  void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

  void Save() {
    if (!changed_) return;
    try {
      Files::Write(path_, Print(values_));
      // Reached only after a write that did not throw, so a failed one is tried again at the next
      // Save.
      changed_ = false;
    } catch (const std::exception& error) {
      LogError(fmt::format("The preferences were not saved: {}", error.what()));
    }
  }

 private:
  void SetAside(std::string_view reason) const {
    const std::string aside = path_.string() + ".damaged";
    std::error_code failure;
    std::filesystem::rename(path_, aside, failure);
    LogError(fmt::format("The preferences in {} are damaged ({}) and {}.", path_.string(), reason,
                         failure ? "are ignored" : "were set aside as " + aside));
  }

  std::filesystem::path path_ = Files::PersistentFolder() / "preferences.json";
  Values values_;
  bool changed_ = false;
};

}  // namespace

bool HasKey(std::string_view key) {
  return AppWide<Store>().Has(key);
}

int GetInt(std::string_view key, int fallback) {
  return AppWide<Store>().Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
  return AppWide<Store>().Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return AppWide<Store>().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
  AppWide<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  AppWide<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
  AppWide<Store>().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
  AppWide<Store>().Delete(key);
}

void Save() {
  // If nothing has touched the preferences there is no Store, and none is made just to save it.
  if (Store* store = ExistingAppWide<Store>()) store->Save();
}

}  // namespace engine::Preferences
