/*
 * Checks that the stored music setting, the volume and the sound button's state agree after a
 * start and after a click, and that a button made from a template follows an observable value and
 * stops responding when its owner is destroyed.
 */
#include "engine/gui/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/world/audio/audio_controller2.h"
#include "library/util/pref_val.h"
#include "services/host/main_menu_buttons.h"
#include "tests/support/scene_test.h"

namespace tests {
namespace {

using namespace services;

using MenuTest = SceneTest;

TEST_F(MenuTest, TheSoundSettingIsAppliedAtTheStartAndStoredByItsButton) {
  // Stored before the scene loads, because the setting is applied during the start. The volume
  // must then be 0.
  PrefVal::Bool("MusicEnabled", true).Set(false);
  Scenes::LoadNow("BG", LoadMode::InPlace);
  Advance(1);
  UIButton& button = *Scenes::FindObject("Slider/Sound")->GetComponent<UIButton>();
  EXPECT_EQ(game::AudioController2::globalMusicVolume(), 0);
  EXPECT_EQ(button.currentState(), UIButton::State::Alternative);

  button.OnClicked({});
  Step();
  EXPECT_EQ(game::AudioController2::globalMusicVolume(), 1);
  EXPECT_EQ(button.currentState(), UIButton::State::Normal);
  EXPECT_TRUE(PrefVal::Bool("MusicEnabled", true).Get());
}

TEST_F(MenuTest, AMenuButtonSlidesWithItsValueAndEndsWithItsOwner) {
  const auto menu = Make("Canvas: {}"), owner = Make("name: Owner");
  const RxRef<bool> show(false);
  int clicks = 0;
  MainMenuButtons::SetupMainMenuUiElement(
      *menu, *Templates::Get("menu/sound_button").GetComponent<UIButton>(), [&] { ++clicks; }, show, -1,
      *owner);
  UIButton& button = *menu->GetComponentInChildren<UIButton>();
  const auto height = [&] { return button.GetComponent<RectTransform>()->AnchoredPosition().y; };
  Step();
  EXPECT_NEAR(height(), -400, 1);
  show.Set(true);
  Advance(0.5f);
  EXPECT_NEAR(height(), -200, 10);

  button.OnClicked({});
  // The owner is separate from the menu, so the button outlives it and can still be clicked, but
  // the second click no longer reaches the handler and the count stays at 1.
  DestroyImmediate(owner);
  button.OnClicked({});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tests
