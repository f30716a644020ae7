#pragma once

#include <string>
#include <string_view>

/// Integers, floats and texts that outlive a run, in "preferences.json" in the persistent folder. A key holds
/// one value; reading it as another type gives the fallback. Trouble with the disk is logged and never
/// thrown.
namespace engine::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Writes the file if anything has changed. The app also does so when it is paused and when it quits.
void Save();

}  // namespace engine::Preferences
