/*
 * Runs the opening screen: its buttons, the sound setting and the zoom between the title and the
 * choice of entrance. OnStart binds the clicks. Play enters LevelSelectState and zooms in, and the
 * entrances are enabled when the zoom ends; a click on one then goes to that state. Back tells the
 * current state, zooms out, and enters IntroState at the end. Both directions share the same
 * tweens and the one onFinished handler of m_BackgroundScale.
 */
#include "game/world/shell/intro.h"

#include "engine/audio/audio.h"
#include "engine/gui/event_trigger.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/audio/audio_controller2.h"
#include "game/world/shell/states.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/reactive/rx_val_ops.h"
#include "library/ui/ui_button.h"
#include "library/util/pref_val.h"
#include "services/back/reset_dialog.h"
#include "services/gui_elements/gui_elements_manager.h"

namespace game {
namespace {

constexpr float kPlayPressedScale = 1.35f, kPlayScale = 1.25f;

void SetReloadHidden(bool hidden) {
  // Does nothing while there is no elements manager.
  if (const auto elements = services::GuiElementsManager::Instance())
    elements->SetElementStatus("Reload", "Intro", hidden);
}

void ResetGame() {
  Log::Info("Reset Game");
  SetReloadHidden(true);
  if (Scenes::Find("Game")) Scenes::Unload("Game");
}

void ApplySoundSetting(bool on) {
  AudioController2::globalMusicVolume() = on ? 1 : 0;
  // The listener is muted along with the music, so the setting silences sound effects too.
  AudioListener::SetVolume(on ? 1 : 0);
}

}  // namespace

DEFINE_TYPE(Intro::FloorButtons) {
  FIELD(m_LeftButton);
  FIELD(m_RightButton);
}

DEFINE_TYPE(Intro) {
  FIELD(m_ButtonSound);
  FIELD(m_FloorButtons);
  FIELD(m_PlayButton);
  FIELD(m_ReloadButton);
  FIELD(m_BackButton);
  FIELD(soundButton);
  FIELD(m_GUI);
  FIELD(m_BackgroundScale);
  FIELD(m_BackgroundPosition);
  FIELD(m_LogoPosition);
  FIELD(m_LogoShadow);
  FIELD(m_LiteShadow);
}

void Intro::OnStart() {
  SetupButtonScales(m_PlayButton->Owner(), kPlayPressedScale, kPlayScale);
  for (int floor = 0; floor < std::ssize(m_FloorButtons); ++floor) {
    // The index in m_FloorButtons is the floor that gets loaded, so the authored order matters.
    SetUpEntrance(*m_FloorButtons[floor].m_LeftButton, floor, FloorSide::Left);
    SetUpEntrance(*m_FloorButtons[floor].m_RightButton, floor, FloorSide::Right);
  }
  OnClick(*m_ReloadButton, OnReload);
  SetUpSoundButton();
  OnClick(*m_BackButton, [this] { BackButtonAnimation(); });
  OnClick(*m_PlayButton, [this] { PlayButtonAnimation(); });
  EnablePlayButton(true);
}

void Intro::SetUpEntrance(SceneObject& button, int floor, FloorSide side) {
  // Both scales are 1, so pressing an entrance does not enlarge it.
  SetupButtonScales(button, 1, 1);
  // Not bound through OnClick, because LoadLevel plays the click sound itself; using both would
  // play it twice.
  button.GetComponent<EventTrigger>()->on_click.Add(this, [this, floor, side] { LoadLevel(floor, side); });
}

void Intro::SetUpSoundButton() {
  const IStoredValue<bool> sound_on = PrefVal::Bool("MusicEnabled", true);
  const UIButton::OverrideSource look =
      Map(sound_on.AsVal(), [](bool on) { return Opt(!on, UIButton::StateOverride::Alternative); });
  soundButton->SetupWithState(Some(look), true);

  const ITracker tracker = AsDisposableTracker(*this);
  sound_on.Subscribe(tracker, [](bool on) { ApplySoundSetting(on); });
  // A click only flips the stored value; the look and the volume both follow from that, so they
  // cannot disagree.
  soundButton->onClick().Subscribe(tracker, [sound_on] { sound_on.Set(!sound_on.Get()); });
}

// Puts the click sound before the action; the handler keeps its own copy of the action.
void Intro::OnClick(Button& button, std::function<void()> action) {
  button.on_click.Add(this, [this, action] {
    ButtonSound();
    action();
  });
}

void Intro::SetupButtonScales(SceneObject& button, float pressed, float released) {
  EventTrigger& trigger = *button.GetComponent<EventTrigger>();
  trigger.on_pointer_down.Add(button, [&button, pressed] { ScaleUp(button, pressed); });
  trigger.on_pointer_up.Add(button, [&button, released] { ScaleUp(button, released); });
}

void Intro::ScaleUp(SceneObject& button, float target) {
  // The last TweenScale answers presses, while Zoom takes the play button's first. A button needs
  // at least one, since back() on an empty list is undefined.
  button.GetComponents<TweenScale>().back()->PlayTo(Vec3(target));
}

void Intro::ButtonSound() {
  Owner().GetOrAddComponent<AudioSource>()->PlayOneShot(m_ButtonSound);
}

bool Intro::CanReload() {
  // There is something to reset only while an App exists.
  return static_cast<bool>(App::Instance());
}

void Intro::RefreshReloadButton() {
  SetReloadHidden(!CanReload());
}

void Intro::OnReload() {
  services::ResetDialog::Instance()->ShowDialog(ResetGame, {});
}

void Intro::LoadLevel(int floor, FloorSide side) {
  ButtonSound();
  // In any other state the click sounds but loads nothing.
  if (const auto state = CurrentState<LevelSelectState>()) state->OnLevel(floor, side);
}

void Intro::PlayButtonAnimation() {
  EnterState<LevelSelectState>("LevelSelectState from PlayButtonAnimation()");
  Zoom(true);
  // Entrances wait for the end of the zoom, so they are not enabled while still moving.
  m_BackgroundScale->onFinished = {this, [this] {
                                     EnableLevels(true);
                                     EnablePlayButton(false);
                                   }};
}

void Intro::BackButtonAnimation() {
  // The state hears of it before the screen changes; there may be no state at all.
  if (const auto state = CurrentState()) state->OnBack();
  OnBack();
}

void Intro::OnBack() {
  EnablePlayButton(true);
  Zoom(false);
  // Unlike on the way in, the entrances go off at once.
  EnableLevels(false);
  // This replaces the handler from PlayButtonAnimation, so going back in the middle of a zoom does
  // not enable the entrances afterwards.
  m_BackgroundScale->onFinished = {this, [] { EnterState<IntroState>("IntroState from OnBack()"); }};
}

void Intro::Zoom(bool in) {
  const std::initializer_list<Handle<UITweener>> tweens{m_PlayButton->GetComponent<TweenScale>(),
                                                        m_BackgroundPosition,
                                                        m_BackgroundScale,
                                                        m_LogoPosition,
                                                        m_LogoShadow,
                                                        m_LiteShadow};
  for (const Handle<UITweener>& tween : tweens) tween->Play(in);
}

}  // namespace game
