/*
 * Adds two quality control buttons to the developer console, one for the advertising id and one
 * for the remote ads document. Each check runs when its button is pressed and ends in a popup
 * through Pass or Fail.
 */
#include "services/ads/ads_checks.h"

#include "providers/ads/advertising_id.h"
#include "services/ads/ads_manager.h"
#include "services/dev_console/dev_console.h"
#include "services/remote_config/remote_config.h"

namespace services {
namespace {

void Pass(const std::string& text) {
  DevConsole::Instance().ShowMessage("Success!", text, PopupMessage::MessageStyle::Success);
}

void Fail(const std::string& text) {
  DevConsole::Instance().ShowMessage("Fail", text, PopupMessage::MessageStyle::Error);
}

void CheckAdvertisingId() {
  try {
    const providers::IAdvertisingId& device = *providers::AdvertisingId();
    const bool blocked = device.getId() == providers::IAdvertisingId::kBlocked;
    // With limited tracking on, the check stops before it judges the id, and the tester has to
    // change the setting first.
    if (device.isLimitAdTrackingEnabled()) return Fail("Disable limit tracking in Android settings!");
    blocked ? Pass("AD ID is blocked correctly.")
            : Fail("AD ID is not blocked, contact developers to fix it!");
  } catch (const std::exception& error) {
    Fail(fmt::format("Exception: {}", error.what()));
    // The popup shows only the message; the exception itself goes to the log, and
    // std::current_exception yields it only inside this handler.
    Log::Exception(std::current_exception());
  }
}

Task<> CheckRemoteDocument() {
  if (!RemoteConfig::HasArrived())
    co_return Fail("Remote config not yet fetched. Check internet connection.");
  const ConfigValue<std::string> reader = RemoteConfig::instance().string_();
  const Task<std::string> read = reader.GetRemote(AdsManager::ADS_PRIORITY);
  const std::string text = co_await read;
  // The parsed config is dropped: this tests the text and leaves the running manager alone.
  if (Config::Parse(text)) co_return Pass("Remote ads config could be parsed.");
  Fail("Remote config could not be parsed. Fix remote configuration! Config: " + Config::Printable(text));
}

}  // namespace

Task<> AddAdsChecksToConsole() {
  // AdsManager::Initialize does not await this task, so start-up continues while the buttons wait
  // for the next frame.
  co_await NextFrameStart();
  DevConsole& console = DevConsole::Instance();
  console.CreateButton("AD_ID implementation", DevConsole::QUALITY_CONTROL, CheckAdvertisingId);
  console.CreateButton("Validate ads RemoteConfig", DevConsole::QUALITY_CONTROL, CheckRemoteDocument);
}

}  // namespace services
