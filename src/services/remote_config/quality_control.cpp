/*
 * Tries every key of the local defaults against the provider and sums up the outcome as console
 * messages. Each key is tried on its own, so one fault does not hide the next. If the fetch has
 * not completed, no key is read and a fixed answer is given.
 */
#include "services/remote_config/quality_control.h"

#include <fmt/ranges.h>

#include "services/remote_config/remote_config.h"
#include "services/remote_config/secrets.h"

namespace services {
namespace {

constexpr char kAdsDocumentKey[] = "AdsPriority";

// Text that cannot be parsed is replaced by a note, so it never reaches the log unmasked.
std::string MaskedDocument(std::string_view json) {
  return MaskSecrets(json).GetOrElse("<left out: malformed>");
}

/// Throws if the value is not the remote's own, or is of another kind.
std::string DescribeRemote(const std::string& key, const providers::ConfigDefault& fallback) {
  const providers::RemoteValue value = providers::RemoteConfigProvider()->GetValue(key);
  if (value.source != providers::ValueSource::RemoteValue) {
    throw std::runtime_error(fmt::format(
        "Config for {} was not found in the remote, source={}, config={}", key, EnumName(value.source),
        MaskedDocument(RemoteConfig::RemoteConfigData::LoadRemoteConfigLocalJson())));
  }
  // The fallback serves only to choose the conversion; its value is not compared with the remote
  // one.
  if (std::holds_alternative<int64_t>(fallback)) return fmt::format("long({})", value.AsLong());
  if (std::holds_alternative<bool>(fallback)) return fmt::format("bool({})", TextOf(value.AsBool()));
  return fmt::format("string({})", key == kAdsDocumentKey ? MaskedDocument(value.text) : value.text);
}

std::vector<std::string> FaultsOfKeys() {
  // Loaded anew for each check and outside the try, so a faulty defaults document throws out of
  // the check and is not listed as a fault.
  const auto defaults = RemoteConfig::LocalConfigValues::LoadDefaultConfig();
  std::vector<std::string> faults;
  for (const auto& [key, fallback] : defaults.values) {
    try {
      Log::Debug(fmt::format("Remote [{}]: {}.", key, DescribeRemote(key, fallback)));
    } catch (const std::exception& error) {
      faults.push_back(fmt::format("Exception while getting key {}: {}.", key, error.what()));
    }
  }
  return faults;
}

CheckMessage Verdict(const std::vector<std::string>& faults) {
  // The explicit false marks success; the error message below relies on is_error being true by
  // default.
  if (faults.empty()) return {"Correct", "Remote config parsed successfully.", false};
  const std::string text = fmt::format("Errors while parsing remote config.: {}", fmt::join(faults, ", "));
  Log::Error(text);
  return {"Contact developer!", text};
}

}  // namespace

std::vector<CheckMessage> CheckRemoteValues() {
  if (RemoteConfig::ImplInit::instance().isCompleted()) return {Verdict(FaultsOfKeys())};
  // Both messages count as errors, and Verdict also logs the second.
  return {{"Try again!", "Remote config is not fetched yet, please check internet and try again!"},
          Verdict({"Remote config not yet fetched. Check internet connection."})};
}

}  // namespace services
