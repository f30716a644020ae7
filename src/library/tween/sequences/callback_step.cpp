/*
 * Decides by direction of play whether a callback step acts, and wraps the bound event in a
 * `TweenCallback`.
 */
#include "library/tween/sequences/callback_step.h"

namespace library {

bool SerializedTweenCallback::shouldInvoke(InvokeOn on, TweenCallback::Event event) {
  switch (on) {
    case InvokeOn::Both:
      return true;
    case InvokeOn::Forward:
      return event.playingForwards;
    case InvokeOn::Backward:
      return !event.playingForwards;
  }
  throw std::invalid_argument("Unknown value for InvokeOn: " + EnumName(on));
}

DEFINE_TYPE(Callback_SerializedEvent) {
  FIELD(_invokeOn);
  FIELD(_onEvent);
}

std::shared_ptr<TweenCallback> Callback_SerializedEvent::createCallback() {
  // Holds a handle and tests it, so a callback that outlives its step does nothing. `_invokeOn` is
  // read at each event.
  return TweenCallback::a([self = Handle(this)](TweenCallback::Event event) {
    if (self && shouldInvoke(self->_invokeOn, event)) self->_onEvent.Invoke();
  });
}

}  // namespace library
