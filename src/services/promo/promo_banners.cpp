/*
 * Sets up the menu's promo banner: test buttons in the developer console, a gated tap that opens
 * the banner's address, and one visible picture. The helpers in `PromoBanners` hold no state of
 * their own; a tester's choice lives in the preferences under one key.
 */
#include "services/promo/promo_banners.h"

#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "library/functional/log.h"
#include "services/analytics/analytics.h"
#include "services/dev_console/dev_console.h"

namespace services {
namespace {

constexpr int kLastBanner = 7;

// Turns 1 to 7 into A to G, so 2 gives 'A' + 2 - 1 = 'B'. Other numbers are taken as 7 and give G.
char LetterOf(int number) {
  return static_cast<char>('A' + (number >= 1 && number <= kLastBanner ? number : kLastBanner) - 1);
}

void OfferOverride(std::string title, int number) {
  DevConsole::Instance().CreateButton(std::move(title), "Promo Banner", [number] {
    Preferences::SetInt(ServiceMoreAppsBanner::BANNER_OVERRIDE_PREF_KEY, number);
  });
}

}  // namespace

int PromoBanners::StoredOverride() {
  return Preferences::GetInt(ServiceMoreAppsBanner::BANNER_OVERRIDE_PREF_KEY);
}

void PromoBanners::OfferOverrides(int count) {
  for (int number = 1; number <= count; ++number)
    OfferOverride(fmt::format("Override promo to {}", LetterOf(number)), number);
  // The button to remove an override is offered only if one is stored at this moment; with 2
  // stored it reads "Remove override (B)" and writes 0.
  if (const int stored = StoredOverride())
    OfferOverride(fmt::format("Remove override ({})", LetterOf(stored)), 0);
}

void PromoBanners::LeadToStore(Button& button, Handle<IKidLock> gate,
                               std::function<Option<std::string>()> link) {
  const auto on_solved = [link] {
    Analytics::instance().LogEvent("MA_Promo_ClickKidLockSolved");
    Log::Info("Banner pressed");
    // The address is asked for only after the gate, and `None` opens nothing.
    link().IfSome(Links::Open);
  };
  button.on_click.Add([gate, on_solved] {
    // Logged before the gate, so this event also counts taps that never get past it.
    Analytics::instance().LogEvent("MA_Promo_Click");
    gate->Guard(on_solved);
  });
}

std::string MoreAppsBannerConsts::clickUrl() {
  return Settings::Get<std::string>("links.banner");
}

DEFINE_TYPE(ServiceMoreAppsBanner::Banner) {
  FIELD(_bannerTransform);
}

DEFINE_TYPE(ServiceMoreAppsBanner) {
  FIELD(button);
  FIELD(banners);
}

ServiceMoreAppsBanner::Init ServiceMoreAppsBanner::Initialize(Handle<IKidLock> kid_lock) {
  PromoBanners::OfferOverrides(2);
  PromoBanners::LeadToStore(*button, kid_lock, [] { return Some(MoreAppsBannerConsts::clickUrl()); });
  // The index counts from zero: 2 picks the third picture, and a shorter list would show none.
  PromoBanners::ShowOnly(banners, MoreAppsBannerConsts::bannerIndex);
  return {this};
}

}  // namespace services
