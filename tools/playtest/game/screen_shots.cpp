/*
 * Plays a short script for each screen in the table and ends it with a screenshot named after that
 * screen. Two series are registered: one shoots the table once, the other repeats it for four
 * languages at four window sizes, each of the 16 pairs in a folder of its own.
 */
#include "tools/playtest/command.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

/// The way to a screen from a fresh start.
struct Way {
  const char* name;
  // Script lines parted by line breaks, with none at the end, as the shooter adds its own.
  const char* lines;
  // Waited after the last line of the way; 0 takes the picture without a further pause.
  float seconds_to_settle = 2;
};

constexpr Way kScreens[] = {
    {"splash", "wait until active Splash", 0},
    {"privacy_notice", "first launch\n wait until touchable ReadPolicy"},
    {"promo",
     "first launch\n wait 4\n tap IntroPrivacyPopup/Dismiss\n wait until touchable PromoPopup/Download"},
    {"title", "wait 4"},
    {"floors", "wait 4\n tap Play"},
    {"exit", "wait 4\n back"},
    {"gate", "wait 4\n tap GrownUpsButton"},
    {"grown_ups", "wait 4\n tap GrownUpsButton\n gate right\n wait until not active KidLock/Panel"},
    {"privacy_policy", "wait 4\n tap PrivacyButton"},
    {"terms", "wait 4\n page ToS"},
    {"faq", "wait 4\n page FAQ"},
    {"no_internet", "wait 4\n popup NoInternet"},
    {"link_not_opened",
     "setting links.opener no-such-opener\n wait 4\n tap GrownUpsButton\n gate right\n"
     " wait until not active KidLock/Panel\n tap WebSiteUrlButton\n wait until active LinkNotice"},
    {"console_pin", "wait 4\n swipe 2310201323"},
    {"more_apps", "wait 4\n await exists Rows/Tidewater\n more_apps"},
    {"strip", "enter 0 right\n tap GUI/Selection/Button"},
    {"reset", "enter 0 left\n tap GUI/Home\n wait 4\n tap Reload"},
};

/// `device` comes ahead of each way, as in "language German".
void ShootScreensOn(const std::filesystem::path& folder, const std::string& device) {
  for (const Way& screen : kScreens) {
    // A new session for each screen, because each way is written from a fresh start.
    Session session;
    // Joining an empty name ends the path in a separator, so the files land in the folder and not
    // beside it.
    session.screenshot_prefix = folder / "";
    // `device` is put directly before the first line, so unless empty it must end in a line break.
    Play(session,
         fmt::format("{}{}\nwait {}\nscreenshot {}", device, screen.lines, screen.seconds_to_settle,
                     screen.name),
         screen.name);
  }
}

void ShootScreens(const std::filesystem::path& folder) {
  ShootScreensOn(folder, "");
}

/// The same in the languages that differ most in their letters and lengths, on windows from 4:3 to 21:9.
void ShootScreensInLanguages(const std::filesystem::path& folder) {
  for (const char* language : {"English", "German", "Russian", "Arabic"}) {
    for (const char* size : {"1024x768", "1280x800", "1280x720", "2520x1080"}) {
      ShootScreensOn(folder / fmt::format("{}-{}", language, size),
                     fmt::format("language {}\nresize {}\n", language, size));
    }
  }
}

const Rows<ShotSeries> kSeries{{"screens", ShootScreens}, {"languages", ShootScreensInLanguages}};

}  // namespace
}  // namespace playtest
