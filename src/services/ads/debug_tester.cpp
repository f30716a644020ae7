/*
 * Fills the developer console with buttons for the ads of both waterfalls. They are made when the
 * console first opens, from the ads that the waterfalls list at that moment. The handlers share
 * ownership of what they act on, so a button keeps working for as long as the console holds it.
 */
#include "services/ads/debug_tester.h"

#include "services/dev_console/dev_console.h"

namespace services {
namespace {

using Style = PopupMessage::MessageStyle;

// Takes the pointer by value so that the ad lives until its show has ended, since the button's
// handler doesn't wait for the task.
template <class Ad>
Task<> ShowAndLog(std::shared_ptr<Ad> unit, AdType type) {
  const auto result = co_await unit->TryShow();
  LogWarning(fmt::format("{} ad [{}] was shown with a result {}.", EnumName(type), unit->adUnitId(),
                         result.ToString()));
}

void TellIfReady(const IAd& unit) {
  const bool ready = unit.IsAdLoaded();
  DevConsole::Instance().ShowMessage("READY?", unit.adUnitId() + " is " + (ready ? "Ready" : "Not ready"),
                                     ready ? Style::Success : Style::Error);
}

void AddButtons(const auto& waterfall) {
  DevConsole& console = DevConsole::Instance();
  for (const auto& ad : waterfall.debugAllAds()) {
    const auto unit = ad->debugAdUnit();
    // An ad without a debug unit gets no buttons at all.
    if (!unit) continue;
    const std::string section =
        fmt::format("[{} {}:{}]", EnumName(ad->adNetwork), EnumName(ad->adType), ad->adUnitName);
    console.CreateButton("Load", section, [unit] { unit->Load(); });
    console.CreateButton("Show", section, [unit, type = ad->adType] { ShowAndLog(unit, type); });
    console.CreateButton("Is ready?", section, [unit] { TellIfReady(*unit); });
    // Holds the waterfall's ad, not its unit, because the state is kept there; it is read at each
    // press.
    console.CreateButton("Get current state.", section, [ad] {
      DevConsole::Instance().ShowMessage(
          "State", fmt::format("{} state is {}.", ad->adUnitName, EnumName(ad->state())), Style::Default);
    });
  }
}

}  // namespace

DebugTester::DebugTester(std::shared_ptr<RewardedWaterfall> rewarded,
                         std::shared_ptr<InterstitialWaterfall> interstitial)
    : openSubscription(DevConsole::Instance().onFirstOpen().Subscribe([rewarded, interstitial] {
        AddButtons(*rewarded);
        AddButtons(*interstitial);
      })) {}

}  // namespace services
