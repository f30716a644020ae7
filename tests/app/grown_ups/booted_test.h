/*
 * Boots the real BG scene for tests of the services and gives them short ways to find, click and
 * read what is on screen. Boot comes first, because the other helpers look things up in the loaded
 * scenes.
 */
#pragma once

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytics_binding.h"
#include "services/privacy_notice/intro_privacy.h"
#include "services/promo/promo_popup.h"
#include "tests/support/scene_test.h"

namespace tests {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A test of the services as the real boot makes them.
class BootedTest : public SceneTest {
 protected:
  enum class Launch { First, Later };

  static void Boot(Launch launch = Launch::Later) {
    // Stored before the scene loads, so that the boot sees a first or a later launch.
    Preferences::SetInt(IntroPrivacyPopup::WAS_SHOWN_KEY, launch == Launch::Later);
    PromoPopup::CountShowing();
    Scenes::LoadNow("BG", LoadMode::InPlace);
    Step();
  }

  /// The active object whose path ends so.
  static Handle<SceneObject> Find(std::string_view path) { return Scenes::FindObject(path); }
  // Invokes the handler directly, so it works even where another object covers the button.
  static void Click(std::string_view path) { Find(path)->GetComponent<Button>()->on_click.Invoke(); }
  static Text& TextAt(std::string_view path) { return *Find(path)->GetComponent<Text>(); }

  static PagePopupController::Init& Pages() { return *Scenes::FindComponent<PagePopupController>()->init(); }
  static void OpenPage(PagePopupType type, PageAction on_skipped = None) {
    // The wait after this lets the page finish opening.
    Pages().ShowPopup(type, None, on_skipped);
    Advance(0.5f);
  }
};

}  // namespace tests
