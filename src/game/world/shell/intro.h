/*
 * Declares the component behind the menu, which the app's states drive from outside through
 * Instance(). IntroState and LevelSelectState switch its object on, GameState switches it off once
 * the world is up, and LevelSelectState hands its back action to OnBack. The GUI parts it shows or
 * hides are looked up by path under m_GUI, while the buttons and tweens are held in handles.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/gui/button.h"
#include "game/world/camera/floor.h"
#include "game/world/tweens/color_tweens.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/util/instance_behaviour.h"

namespace library {
class UIButton;
}

namespace game {

/// The menu: the title screen, which Play zooms into the choice of a floor.
class Intro : public InstanceBehaviour<Intro> {
 public:
  DECLARE_TYPE(Intro, InstanceBehaviour);

  /// The two entrances of a floor.
  struct FloorButtons {
    DECLARE_TYPE(FloorButtons);

    Handle<SceneObject> m_LeftButton, m_RightButton;
  };

  void EnableIntro(bool turn_on) { Owner().SetActive(turn_on); }
  // The path is looked up on each call and the result is used unchecked, so "PlayScale/Play" must
  // exist below m_GUI. EnableLevels relies on "Levels" in the same way.
  void EnablePlayButton(bool enable) { m_GUI->Find("PlayScale/Play")->SetActive(enable); }
  void EnableLevels(bool enable) { m_GUI->Find("Levels")->SetActive(enable); }

  /// Whether there is a world to reset.
  static bool CanReload();
  static void RefreshReloadButton();
  static void OnReload();

  void LoadLevel(int floor, FloorSide side);
  void ButtonSound();

  void PlayButtonAnimation();
  void BackButtonAnimation();
  /// Zooms out, to the title screen.
  void OnBack();

  // A world may have been made or reset since the menu was last shown, so the reload button is
  // brought up to date on activation.
  void OnActivated() override { RefreshReloadButton(); }
  void OnStart() override;

 private:
  void SetUpEntrance(SceneObject& button, int floor, FloorSide side);
  void SetUpSoundButton();
  void OnClick(Button& button, std::function<void()> action);
  void Zoom(bool in);
  static void SetupButtonScales(SceneObject& button, float pressed, float released);
  static void ScaleUp(SceneObject& button, float target);

  AudioClipPtr m_ButtonSound;
  std::vector<FloorButtons> m_FloorButtons;
  Handle<Button> m_PlayButton, m_ReloadButton, m_BackButton;
  Handle<UIButton> soundButton;
  Handle<SceneObject> m_GUI;
  Handle<TweenScale> m_BackgroundScale;
  Handle<TweenLocalPosition> m_BackgroundPosition, m_LogoPosition;
  Handle<TweenSpriteColor> m_LogoShadow, m_LiteShadow;
};

}  // namespace game
