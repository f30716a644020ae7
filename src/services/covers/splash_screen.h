#pragma once

#include "engine/gui/canvas_group.h"
#include "library/util/instance_behaviour.h"
#include "services/covers/fade.h"

namespace services {

/// The picture that covers the screen from start-up until the menu is ready.
class SplashScreen : public InstanceBehaviour<SplashScreen> {
 public:
  DECLARE_TYPE(SplashScreen, InstanceBehaviour);

  /// Shows it fully, at once.
  void StartSplash();
  void SetAlpha(float alpha);
  virtual void FadeInSplash(Fade::Action action = {}) {
    fade_.Start(Fade::kIn, kFramesToWait, std::move(action));
  }
  virtual void FadeOutSplash(Fade::Action action = {}) {
    fade_.Start(Fade::kOut, kFramesToWait, std::move(action));
  }
  bool IsOn() const { return _canvasGroup->Owner().IsActiveSelf(); }

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr int kFramesToWait = 2;

  Handle<CanvasGroup> _canvasGroup;
  Handle<SceneObject> _landscapeOnlyError;
  float _fadeSpeed = 1.5f;  ///< Alpha per second.
  Fade fade_;
};

}  // namespace services
