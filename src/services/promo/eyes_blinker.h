#pragma once

#include "engine/scene/component.h"
#include "services/services.h"

namespace services {

/// Makes a pictured character blink now and then.
class Blinker : public Component {
 public:
  DECLARE_TYPE(Blinker, Component);

  void OnFixedStep() override;

 private:
  /// Gives whether the eyes are open now.
  virtual bool Flip() = 0;

  float _time = 0;
};

/// Blinks by swapping two objects.
class EyesBlinker : public Blinker {
 public:
  DECLARE_TYPE(EyesBlinker, Blinker);

 private:
  bool Flip() override;

  Handle<SceneObject> _eyesOpen, _eyesClosed;
  bool _areEyesOpenedNow = false;
};

/// Blinks by swapping the children of `_eyes`: the first is open and the second closed.
class EyesBlinker2 : public Blinker {
 public:
  DECLARE_TYPE(EyesBlinker2, Blinker);

 private:
  bool Flip() override;

  Handle<SceneObject> _eyes;
  int _frame = 0;
};

}  // namespace services
