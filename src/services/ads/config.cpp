/*
 * Turns the text of the ads document into a Config, or logs the reason and gives None. Parse hands
 * the text to Read, which checks the members of each object before it takes values out of them. A
 * fault found on the way is raised at the node concerned and ends in the one handler in Parse, so
 * a caller gets a whole Config or nothing. The document can carry keys, so its text is masked
 * before it is logged.
 */
#include "services/ads/config.h"

#include "engine/data/json.h"
#include "library/functional/log.h"
#include "providers/telemetry/record_file.h"
#include "services/remote_config/secrets.h"

namespace services {
namespace {

// For members whose value must be present: an explicit null is refused here, so callers can read
// the result without a check of their own.
const Node& Required(const Node& object, std::string_view member) {
  const Node& value = object.At(member);
  if (value.IsNull()) value.Fail(fmt::format("'{}' must not be null", member));
  return value;
}

void RequireObject(const Node& node, std::initializer_list<std::string_view> members) {
  if (!node.IsMap()) node.Fail("expected an object");
  node.AllowKeys(members);
}

// The lenient counterpart of Required: a member that is absent and one that is null both give an
// empty string.
std::string OptionalText(const Node& object, std::string_view member) {
  const Node* value = object.Find(member);
  return value && !value->IsNull() ? value->Scalar() : "";
}

/// Any number passes here; the build of the manager deals with those that mean nothing.
template <class E>
E ReadEnum(const Node& node) {
  // The name is tried first, and a text that names no value of the enum is read as its number.
  const std::optional<E> named = ParseEnum<E>(node.Scalar());
  return named ? *named : static_cast<E>(node.As<int>());
}

// Keeps the order of the document. One bad unit rejects the whole document instead of being
// skipped.
std::vector<Config::AdUnit> ReadUnits(const Node& list) {
  std::vector<Config::AdUnit> units;
  for (const Node& unit : list.Items()) {
    RequireObject(unit, {"adNetwork", "adType", "adUnitId"});
    units.push_back({ReadEnum<AdNetworkType>(Required(unit, "adNetwork")),
                     ReadEnum<AdType>(Required(unit, "adType")), Required(unit, "adUnitId").Scalar()});
  }
  return units;
}

Config::WaterfallSettings ReadSettings(const Node& node) {
  RequireObject(node, {"maxConcurrentLoadRequests", "loadRequestTimeout", "penaltyDuration",
                       "delayBetweenLoads", "maxFallbackDurationAfterFailedShow"});
  Config::WaterfallSettings settings;
  // The default already in the field is passed as the fallback, so a document with only
  // "penaltyDuration": 20 changes that one and leaves loadRequestTimeout at 60.
  const auto read = [&](std::string_view member, int& value) { value = node.Get(member, value); };
  read("maxConcurrentLoadRequests", settings.maxConcurrentLoadRequests);
  read("loadRequestTimeout", settings.loadRequestTimeout);
  read("penaltyDuration", settings.penaltyDuration);
  read("delayBetweenLoads", settings.delayBetweenLoads);
  read("maxFallbackDurationAfterFailedShow", settings.maxFallbackDurationAfterFailedShow);
  return settings;
}

Config Read(const std::string& text) {
  const Node root = ParseJson(text);
  RequireObject(root, {"kidoz", "levelPlay", "waterfallSettings", "pullRewardedAds", "pushAds"});
  // Both sections must be there, if only as {}, although the texts inside them may be missing.
  const Node &kidoz = Required(root, "kidoz"), &level_play = Required(root, "levelPlay");
  RequireObject(kidoz, {"publisherId", "securityToken"});
  RequireObject(level_play, {"appKey"});

  Config config;
  config.kidoz = {OptionalText(kidoz, "publisherId"), OptionalText(kidoz, "securityToken")};
  config.levelPlay = {OptionalText(level_play, "appKey")};
  config.waterfallSettings = ReadSettings(Required(root, "waterfallSettings"));
  config.pullRewardedAds = ReadUnits(Required(root, "pullRewardedAds"));
  config.pushAds = ReadUnits(Required(root, "pushAds"));
  // This is the raw text with its secrets, so pass it through Printable before showing it.
  config.DebugJsonText = text;
  return config;
}

}  // namespace

Option<Config> Config::Parse(const std::string& json_text) {
  try {
    Config config = Read(json_text);
    // Only the rewarded list has to hold something; an empty pushAds is accepted.
    if (!config.pullRewardedAds.empty()) return Some(std::move(config));
    Log::Error("Rewarded ads configuration arrays can not be empty!");
  } catch (const std::exception& error) {
    // Of malformed text the reader quotes what it read last, which may be any part of a secret.
    const std::string reason = MaskSecrets(json_text) ? providers::MaskKeys(error.what()) : "malformed JSON";
    Log::Error(fmt::format("Exception while parsing config: {}. Json: {}", reason, Printable(json_text)));
  }
  return None;
}

std::string Config::Printable(const std::string& json_text) {
  return MaskSecrets(json_text).GetOrElse("(left out)");
}

}  // namespace services
