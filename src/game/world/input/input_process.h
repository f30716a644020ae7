#pragma once

#include <optional>

#include "engine/base/ordered_map.h"
#include "game/world/main_component.h"

namespace engine {
struct Touch;
}

namespace game {

class InteractableObject;

/// Turns touches into presses, holds and releases of the things under them. One finger that has hold of
/// nothing drags the camera.
class InputProcess : public MainComponent {
 public:
  DECLARE_TYPE(InputProcess, MainComponent);

  void OnFrame() override;

  void EnableInputs(bool value) { m_InputsEnabled = value; }
  /// Releases every finger; those that stay down do nothing more.
  void ForceUpAll();
  /// Whether the release that is being delivered is `ForceUpAll`'s and not the child's.
  bool IsForcingUp() const { return forcing_up_; }
  /// Presses `object` with the finger that is being served, or else the newest, in place of what that finger
  /// held.
  void ForceObjectDown(SceneObject& object);
  /// Takes the fingers off `object`: a release that is no tap and that no holder hears of.
  void ForceObjectUp(SceneObject& object);
  /// Forgets all fingers without releasing anything.
  void Clear();

  /// Whether the pointer is in the band at the bottom of the screen where the character strip opens.
  bool IsInGUIArea() const;
  /// Whether a point of the world is there, as the strip's camera (`in_gui`) or the main one sees it.
  bool IsInGUIArea(Vec3 position, bool in_gui) const;
  bool IsOverOpenStrip() const;
  /// The place in `Input::Touches()` of the first touch that is on `object`, or 0.
  int GetDraggID(const SceneObject& object) const;

  bool m_InputsEnabled = true;

 private:
  /// One finger, from its press to its release.
  struct Finger {
    Vec3 pointer;
    Handle<SceneObject> object;
    std::vector<Handle<InteractableObject>> components;
  };
  using Action = void (InteractableObject::*)(Vec3);

  void CaptureMouseStates();
  void Serve(const Touch& touch);
  void MouseDown(int id, Vec3 pointer);
  void MouseHold(int id);
  void MouseUp(int id);
  void ReleaseAll();
  void CheckEdges();

  /// Both say whether any component heard of it.
  bool Press(int id, SceneObject& object);
  bool Deliver(int id, Action action);
  std::optional<int> FingerOn(const SceneObject& object) const;
  bool IsBeingDragged(const SceneObject& object) const;

  OrderedMap<int, Finger> fingers_;
  std::optional<int> m_CameraTouchIndex;
  std::optional<int> served_finger_;
  bool forcing_up_ = false;
};

}  // namespace game
