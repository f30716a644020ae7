/*
 * Runs a strip of waiting characters, filmed by its own camera, that slides open and shut. The
 * order of m_CharactersInGUI is the order of the slots, and OnFrame moves the characters towards
 * them while m_NeedToMakeSpace is set. A drag calls CameraProcessDown, then Hold, then Up, after
 * which the strip glides on by itself. Characters enter through MoveCharacterToGUI and leave
 * through Discharge, which both ways out share.
 */
#include "game/world/strip/char_selection_refactor.h"

#include "engine/gui/button.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/character.h"
#include "game/world/characters/rig.h"
#include "game/world/holders/animation_snapper.h"
#include "game/world/input/input_process.h"
#include "game/world/tweens/display_tweens.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr float kIdleTime = 10;
constexpr float kStripScale = 2.5f;
constexpr float kResizeTime = 0.3f;
constexpr float kShuffleSpeed = 4;
constexpr float kMainCameraDip = 2;
constexpr float kDipTime = 0.7f;
constexpr float kSpentPower = 0.01f;
// The decay counts frames, not time: a full power of 1 drops below kSpentPower after 33 frames,
// about 0.66 seconds at 50 frames a second.
constexpr float kDecayPerFrame = 1.15f;

// How far the screen's buttons move: up with the strip, and the strip's own button out of sight.
constexpr Vec3 kButtonRise{0, 372, 0};
// With the strip open and its button disabled the two offsets add up, to (-189, 372, 0) from home.
constexpr Vec3 kButtonHide{-189, 0, 0};

// Starting from the present scale lets a new resize take over from an unfinished one without a
// jump.
void Resize(Character& character, float scale) {
  SceneObject& body = character.Owner();
  TweenScale::Begin(body, kResizeTime, body.LocalScale(), Vec3(scale), 0, UITweener::Method::EaseInOut);
}

bool IsPointerInBand() {
  return App::Instance()->m_Inputs->IsInGUIArea();
}

}  // namespace

// Home is wherever the button stands now, so this must be built before anything has slid it. If
// the button or its tween is missing, tween stays null and SlideTo does nothing.
CharSelectionRefactor::SlidingButton::SlidingButton(std::string_view path) {
  if (const auto button = App::Instance()->Owner().Find(path))
    tween = button->GetComponent<TweenAnchorPosition>();
  if (tween) home = tween->Value();
}

// Offsets count from home, not from the present place, so repeated calls do not add up.
void CharSelectionRefactor::SlidingButton::SlideTo(Vec3 offset) const {
  if (tween) tween->PlayTo(home + offset);
}

DEFINE_TYPE(CharSelectionRefactor) {
  FIELD(m_Opened);
  FIELD(m_CharactersInGUI);
  FIELD(m_CharacterPlacementSpace);
  FIELD(m_OpenedHeight);
  FIELD(m_ClosedHeight);
  OPERATION(TogglePanel);
}

void CharSelectionRefactor::OnCreate() {
  m_Parent = Owner().Find("Rig");
  m_Camera = m_Parent->Find("Camera")->GetComponent<Camera>();
  m_CameraTween = m_Camera->GetComponent<TweenPositionY_NoOrder>();
  // The children are gathered only if no list was authored; inactive ones count too.
  if (m_CharactersInGUI.empty())
    m_CharactersInGUI = m_Parent->GetComponentsInChildren<Character>(Inactive::Include);
  for (const auto& character : m_CharactersInGUI) SetWaiting(*character, true);
  RecalculateGUICharacterPositions();
}

void CharSelectionRefactor::OnStart() {
  m_ButtonTween = SlidingButton("GUI/S/s/Selection/Button");
  m_UpTween = SlidingButton("GUI/UD/ud/Up");
  m_DownTween = SlidingButton("GUI/UD/ud/Down");
  if (m_ButtonTween.tween)
    m_ButtonTween.tween->GetComponent<Button>()->on_click.Add(this, [this] { TogglePanel(); });
}

void CharSelectionRefactor::OnFrame() {
  if (!m_Opened) return;
  // A held character keeps the strip open, since the timer is refilled before it is counted down.
  if (std::ranges::any_of(m_CharactersInGUI, [](const auto& character) { return character->m_Pressed; }))
    m_TimerToClose = kIdleTime;
  m_TimerToClose -= Time::Delta();
  if (m_TimerToClose <= 0) TogglePanel();
  // The glide after a release reuses the last m_Diference for its direction; m_DragPower holds
  // only the strength.
  if (!m_WasPressed && m_DragPower > kSpentPower) {
    Scroll(m_DragPower);
    m_DragPower /= kDecayPerFrame;
  }
  if (!m_NeedToMakeSpace) return;
  ProcessGUICharacterPositions();
  // Sorting runs only while a newcomer is unsettled. After a discharge m_LastChar is null, so the
  // others just close the gap.
  if (m_LastChar) FindPosition();
}

void CharSelectionRefactor::TogglePanel() {
  // A ride of the main camera blocks opening, but never closing.
  if (!m_Opened && App::Instance()->m_Camera->IsRiding()) return;
  m_Opened = !m_Opened;
  Log::Info(m_Opened ? "CharacterSelection Open" : "CharacterSelection Close");
  TweenCamera(m_Opened);
  TweenButton(m_Opened);
  TweenMainCamera(m_Opened);
  m_TimerToClose = kIdleTime;
}

void CharSelectionRefactor::TweenCamera(bool open) {
  if (open) {
    m_Parent->SetActive(true);
    // Characters may have come or gone since the camera last moved, so its old place may now lie
    // beyond the limits.
    m_Camera->SetPosition(LimitPosition(m_Camera->Position()));
  }
  // The rig must stay active until the camera has slid away. Opening installs an empty callback,
  // so that a close cut short cannot switch off the reopened rig.
  m_CameraTween->onFinished = open ? Callback() : Callback(this, [this] { m_Parent->SetActive(false); });
  m_CameraTween->RestartTo(open ? m_OpenedHeight : m_ClosedHeight);
}

void CharSelectionRefactor::TweenButton(bool open) {
  const Vec3 rise = open ? kButtonRise : Vec3();
  m_ButtonTween.SlideTo(m_ButtonEnabled ? rise : rise + kButtonHide);
  m_UpTween.SlideTo(rise);
  m_DownTween.SlideTo(rise);
}

void CharSelectionRefactor::TweenMainCamera(bool down) {
  App::Instance()->m_Camera->Dip(down ? kMainCameraDip : 0, kDipTime);
}

void CharSelectionRefactor::EnableButton(bool value) {
  // The exchange stores the value and compares the old one, so repeating a value starts no slide.
  if (std::exchange(m_ButtonEnabled, value) != value) m_ButtonTween.SlideTo(value ? Vec3() : kButtonHide);
}

float CharSelectionRefactor::PointerX() const {
  return m_Camera->ScreenToWorld(WithZ(Input::PointerPosition(), 0)).x;
}

void CharSelectionRefactor::CameraProcessDown() {
  m_WasPressed = IsPointerInBand();
  if (!m_WasPressed) return;
  m_DragPowerList.Clear();
  // A new press in the band stops a glide that is still running.
  m_DragPower = 0;
  m_CameraStartPosition = PointerX();
}

void CharSelectionRefactor::CameraProcessHold() {
  if (!m_WasPressed) return;
  const bool was_in_band = std::exchange(m_InGUIBefore, IsPointerInBand());
  if (!m_InGUIBefore) return;
  // On coming back into the band the grab point is taken afresh; otherwise the strip would leap by
  // the distance the pointer covered outside.
  if (!was_in_band) m_CameraStartPosition = PointerX();
  m_DragPowerList.Add(std::abs(Input::MouseX()));
  m_TimerToClose = kIdleTime;
  // PointerX moves with the camera, so the difference shrinks as the camera catches up. Grabbed at
  // 10 with the pointer now at 12, it is 2; once the camera has moved 2 to the left, the pointer
  // reads 10 again.
  m_Diference = PointerX() - m_CameraStartPosition;
  Scroll(1);
}

void CharSelectionRefactor::CameraProcessUp() {
  m_WasPressed = false;
  // The clamp keeps a glide from starting stronger than the Scroll(1) of a held drag.
  m_DragPower = Clamp01(m_DragPowerList.Average());
  m_DragPowerList.Clear();
}

// Moves the camera part of the way against the drag. From x 20 with a difference of 3 and a lerp
// fraction of 0.1 it goes to 19.7. The target is limited before the lerp, so the camera eases up
// to the strip's ends.
void CharSelectionRefactor::Scroll(float strength) {
  const Vec3 from = m_Camera->Position();
  m_Camera->SetPosition(
      Lerp(from, LimitPosition(from - Vec3(m_Diference, 0, 0)), m_MoveSpeed * Time::Delta() * strength));
}

// Keeps the view's edges between 0 and the strip's right end. With a spacing of 4, ten characters
// and a half width of 8, the end is 42 and x stays within 8 to 34. If the strip is narrower than
// the view the right limit wins: three characters give 14 - 8, so x is 6.
Vec3 CharSelectionRefactor::LimitPosition(Vec3 camera_position) const {
  const float half_width = m_Camera->orthographic_size * m_Camera->Aspect();
  const float right_end = m_CharacterPlacementSpace * m_CharactersInGUI.size() + 2;
  return WithX(camera_position, std::min(std::max(camera_position.x, half_width), right_end - half_width));
}

// These four switches belong together; change them here, so that a character is never half in the
// strip.
void CharSelectionRefactor::SetWaiting(Character& character, bool waiting) {
  character.EnableGravity(!waiting);
  character.EnableOrder(!waiting);
  character.m_InGUI = waiting;
  character.m_CanOrderWhileDragging = !waiting;
}

void CharSelectionRefactor::MoveCharacterToGUI(Character& character) {
  Log::Info("CharacterSelection MoveCharToGUI");
  character.Owner().SetParent(m_Parent);
  SetWaiting(character, true);
  character.RemoveAllEvents();
  // The newcomer goes last for now, and FindPosition then sorts it in by where it is held. It must
  // not be in the list already, since nothing here looks for a duplicate.
  m_CharactersInGUI.push_back(character);
  m_LastChar = character;
  m_NeedToMakeSpace = true;
  Resize(character, kStripScale);
}

void CharSelectionRefactor::Discharge(Character& character) {
  // All that it wears comes to this floor with it.
  character.SetFloorOfAll(App::Instance()->GetCurrentFloor());
  SetWaiting(character, false);
  std::erase(m_CharactersInGUI, Handle(character));
  m_LastChar = nullptr;
  m_NeedToMakeSpace = true;
  m_IndexToMakeSpace = -1;
}

void CharSelectionRefactor::MoveCharactersToGame(Character& character) {
  Log::Info("CharacterSelection MoveCharToGame");
  Discharge(character);
  character.Owner().SetParent(CurrentFloorObject());
  Resize(character, rig::kWorldScale);
}

void CharSelectionRefactor::MoveCharacterToStretchers(Character& character, AnimationSnapper& stretcher) {
  Log::Info("CharacterSelection MoveCharToStretchers");
  LetGo(character.Owner());
  Discharge(character);
  // A resize still running would go on writing its own scale over the one set below.
  if (const auto shrinking = character.GetComponent<TweenScale>()) shrinking->SetEnabled(false);
  character.Owner().SetLocalScale(Vec3(rig::kWorldScale));
  stretcher.SimulateSnap(character.Owner());

  const Handle<SickMode> sick_mode = character.m_SickMode();
  // A character that is already sick keeps its condition, and one without a SickMode gets none.
  if (!sick_mode || sick_mode->m_IsSick) return;
  sick_mode->m_SickType =
      static_cast<ConditionType>(Random::Range(1, static_cast<int>(ConditionType::BrokenLegRight) + 1));
  sick_mode->m_IsSick = true;
  sick_mode->ApplyCondition(sick_mode->m_SickType, true);
}

// Sorts the list by place, so a character dragged past a neighbour trades slots with it. The sort
// is stable, so characters at equal x do not swap back and forth from frame to frame.
void CharSelectionRefactor::FindPosition() {
  std::ranges::stable_sort(m_CharactersInGUI, {},
                           [](const Handle<Character>& character) { return character->Position().x; });
}

// With a spacing of 4 the slots lie at x -5, -1 and 3, relative to the rig.
Vec3 CharSelectionRefactor::Slot(int index) const {
  return {index * m_CharacterPlacementSpace - 5, -0.1f, 0};
}

// Puts everyone in place at once, for the start; ProcessGUICharacterPositions makes the same move
// gradually.
void CharSelectionRefactor::RecalculateGUICharacterPositions() {
  for (int i = 0; i < std::ssize(m_CharactersInGUI); ++i) {
    m_CharactersInGUI[i]->Owner().SetLocalPosition(Slot(i));
    m_CharactersInGUI[i]->Owner().SetLocalScale(Vec3(kStripScale));
  }
}

void CharSelectionRefactor::ProcessGUICharacterPositions() {
  for (int i = 0; i < std::ssize(m_CharactersInGUI); ++i) {
    // A held character stays under the pointer, yet its index still counts, which leaves a gap for
    // it among the others.
    if (i == m_IndexToMakeSpace || m_CharactersInGUI[i]->m_Pressed) continue;
    SceneObject& body = m_CharactersInGUI[i]->Owner();
    body.SetLocalPosition(MoveTowards(body.LocalPosition(), Slot(i), kShuffleSpeed * Time::Delta()));
  }
}

// Nothing moves here: the handler waits for the Up action, then ends the sorting and shuffling in
// OnFrame. Call it after MoveCharacterToGUI, which removes all of the character's events.
void CharSelectionRefactor::MoveCharacterToPosition(Character& character) {
  const auto settle = [this] {
    m_LastChar = nullptr;
    m_NeedToMakeSpace = false;
    m_IndexToMakeSpace = -1;
  };
  character.AddEvent(ActionType::Up, Owner(), {this, settle}, kInfinity);
}

void CharSelectionRefactor::MoveElementIfNeeded(int index, Character& character) {
  if (index == m_IndexToMakeSpace) return;
  std::erase(m_CharactersInGUI, Handle(character));
  // The index counts in the list without the character, as it was erased first. With five
  // characters and index 9, four remain, the clamp gives 4, and it goes to the end.
  m_CharactersInGUI.insert(m_CharactersInGUI.begin() + Clamp<int>(index, 0, std::ssize(m_CharactersInGUI)),
                           character);
}

}  // namespace game
