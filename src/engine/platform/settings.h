#pragma once

#include <filesystem>
#include <string_view>

#include "engine/data/codec.h"

/// What a publisher may set without building anew: content/config/settings.yaml, with overrides laid over it.
/// A setting is named by its keys joined with dots, as in "links.privacy_policy".
namespace engine::Settings {

/// Null if there is no such setting.
const Node* Find(std::string_view name);

/// `fallback` if the setting is missing or null. Throws a `ContentError` if it is not a `T`.
template <class T>
T Get(std::string_view name, T fallback = {}) {
  const Node* value = Find(name);
  return value && !value->IsNull() ? value->As<T>() : fallback;
}

/// Lays a map of settings over the present ones, key by key.
void Override(const Node& overrides);
/// The same from YAML text.
void Override(std::string_view yaml);
/// The same from a file. Throws if it cannot be read or is malformed.
void OverrideFromFile(const std::filesystem::path& file);

}  // namespace engine::Settings
