#pragma once

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/world/objects/recent_motion.h"

namespace engine {
class Camera;
}

namespace game {

class AnimationSnapper;
class Character;
class TweenAnchorPosition;
class TweenPositionY_NoOrder;

/// The strip at the bottom of the screen in which people wait to be pulled into the hospital. It stands far
/// from the building, under its child "Rig", and has a camera of its own.
class CharSelectionRefactor : public Component {
 public:
  DECLARE_TYPE(CharSelectionRefactor, Component);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// It does not open during a ride, which needs the main camera.
  void TogglePanel();
  void TweenMainCamera(bool down);
  void EnableButton(bool value);

  // Scrolling
  void CameraProcessDown();
  void CameraProcessHold();
  void CameraProcessUp();
  Vec3 LimitPosition(Vec3 camera_position) const;

  void MoveCharacterToGUI(Character& character);
  void MoveCharactersToGame(Character& character);
  /// Lays it on the ambulance's stretcher, and makes it sick if it is not.
  void MoveCharacterToStretchers(Character& character, AnimationSnapper& stretcher);
  /// Gives out the slots anew, from left to right as the characters are now.
  void FindPosition();
  void RecalculateGUICharacterPositions();
  void ProcessGUICharacterPositions();
  /// Stops making room once `character` is let go.
  void MoveCharacterToPosition(Character& character);
  void MoveElementIfNeeded(int index, Character& character);
  /// The z of a character that is being dragged in the strip.
  float LiftedDepth() const { return m_Parent->Position().z - 1; }

  bool m_Opened = false;
  std::vector<Handle<Character>> m_CharactersInGUI;  ///< In slot order; at first, those under the rig.
  float m_CharacterPlacementSpace = 1.5f;
  float m_OpenedHeight = 0, m_ClosedHeight = 0;  ///< The camera's local y.
  Handle<Camera> m_Camera;
  Handle<SceneObject> m_Parent;  ///< The rig, which sleeps while the strip is shut.

  Handle<Character> m_LastChar;  ///< The newcomer for whom the others make room.
  bool m_NeedToMakeSpace = false;
  int m_IndexToMakeSpace = -1;

 private:
  /// A button of the screen that makes way for the strip.
  struct SlidingButton {
    SlidingButton() = default;
    explicit SlidingButton(std::string_view path);
    /// From where it was authored.
    void SlideTo(Vec3 offset) const;

    Handle<TweenAnchorPosition> tween;
    Vec3 home;
  };

  void TweenCamera(bool open);
  void TweenButton(bool open);
  float PointerX() const;
  void Scroll(float strength);
  Vec3 Slot(int index) const;
  static void SetWaiting(Character& character, bool waiting);
  void Discharge(Character& character);

  bool m_ButtonEnabled = true;
  float m_TimerToClose = 0;
  Handle<TweenPositionY_NoOrder> m_CameraTween;
  SlidingButton m_ButtonTween, m_UpTween, m_DownTween;

  bool m_WasPressed = false;
  bool m_InGUIBefore = true;
  float m_CameraStartPosition = 0;  ///< The x that the finger took hold of.
  float m_Diference = 0;            ///< How far the finger is ahead of that.
  float m_MoveSpeed = 15;
  float m_DragPower = 0;
  RecentMotion m_DragPowerList{10};
};

}  // namespace game
