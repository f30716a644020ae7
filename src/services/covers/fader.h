#pragma once

#include "engine/render/camera.h"
#include "library/functional/option.h"
#include "library/util/instance_behaviour.h"
#include "services/covers/fade.h"

namespace services {

/// A picture that covers the screen. A subclass builds it in `StartOut`, before calling the base, and removes
/// it in `Destroy`.
class FaderObjectBase {
 public:
  virtual ~FaderObjectBase() = default;

  virtual void StartOut(SceneObject& destination, Option<Handle<Camera>> ui_camera);
  /// The alpha may lie a little outside [0, 1].
  virtual void SetAlpha(float /*alpha*/) {}
  virtual void FadeIn(Fade::Action action) { fade_.Start(Fade::kIn, kFramesToWait, std::move(action)); }
  virtual void FadeOut(Fade::Action action) { fade_.Start(Fade::kOut, kFramesToWait, std::move(action)); }
  virtual void Update();
  /// A fade-out has completed.
  virtual void EndOfFader() {}
  virtual void Destroy() {}

 protected:
  float m_Speed = 1;  ///< Alpha per second.

 private:
  static constexpr int kFramesToWait = 5;

  Fade fade_;
};

/// Covers the screen while scenes change, with whatever picture it is handed.
class Fader : public InstanceBehaviour<Fader> {
 public:
  DECLARE_TYPE(Fader, InstanceBehaviour);

  void Init(Handle<Camera> camera) { uiCamera = Some(camera); }

  /// Runs `action` once the screen is covered. The previous picture goes, with any action it still owed.
  virtual void FadeIn(std::shared_ptr<FaderObjectBase> fader, Fade::Action action);
  /// Ahead of the first `FadeIn` this does nothing, and drops the action.
  virtual void FadeOut(Fade::Action action = {});

  void OnFrame() override;

 private:
  std::shared_ptr<FaderObjectBase> m_Fader;
  Option<Handle<Camera>> uiCamera;
};

}  // namespace services
