#pragma once

#include "game/game.h"
#include "services/covers/fader.h"

namespace game {

/// The picture that covers the screen between the menu and the game.
class HospitalFader final : public services::FaderObjectBase {
 public:
  /// Fades a new one in, and runs `action` behind it.
  static void Cover(std::function<void()> action);

  void StartOut(SceneObject& destination, Option<Handle<Camera>> ui_camera) override;
  void SetAlpha(float alpha) override;
  void Destroy() override;
  void EndOfFader() override { Destroy(); }

 private:
  Handle<SceneObject> m_Object;
};

}  // namespace game
