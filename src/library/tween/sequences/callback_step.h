#pragma once

#include "engine/data/event.h"
#include "library/tween/sequences/timeline_component.h"

namespace library {

/// A step of a sequence that acts when it is passed, resets included.
class SerializedTweenCallback : public SerializedTweenTimelineElement {
 public:
  enum class InvokeOn { Both, Forward, Backward };
  static bool shouldInvoke(InvokeOn on, TweenCallback::Event event);

  const std::shared_ptr<TweenCallback>& callback() {
    return _callback ? _callback : _callback = createCallback();
  }
  float duration() override { return 0; }
  std::vector<TweenElementPtr> elements() override { return {callback()}; }
  void invalidate() override { _callback = nullptr; }

 private:
  virtual std::shared_ptr<TweenCallback> createCallback() = 0;

  std::shared_ptr<TweenCallback> _callback;
};

/// Makes the calls that data has bound to it.
class Callback_SerializedEvent : public SerializedTweenCallback {
 public:
  DECLARE_TYPE(Callback_SerializedEvent, Component);
  std::string ToString() const override { return "Event @ " + EnumName(_invokeOn); }

 private:
  std::shared_ptr<TweenCallback> createCallback() override;

  InvokeOn _invokeOn = InvokeOn::Both;
  Event<> _onEvent;
};

}  // namespace library
