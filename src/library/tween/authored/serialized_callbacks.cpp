/*
 * Decides whether a move over a callback sets it off, by reset and then by direction, and carries
 * out the actions on the objects that the callbacks refer to.
 */
#include "library/tween/authored/serialized_callbacks.h"

#include "engine/engine.h"

namespace library {

DEFINE_TYPE(CallbackBase) {
  FIELD(_invokeOn);
}

void CallbackBase::setRelativeTimePassed(const TimelineMove& move) {
  // A reset that is let through must still match `_invokeOn`: with `Forward`, one that plays
  // backwards does nothing.
  if (move.isReset && !shouldInvokeOnReset()) return;
  const InvokeOn direction = move.playingForwards ? InvokeOn::Forward : InvokeOn::Backward;
  if (_invokeOn == direction || _invokeOn == InvokeOn::Both) invoke();
}

DEFINE_TYPE(ParticleSystemBase) {
  FIELD(_particleSystems);
  FIELD(_withChildren);
}

bool ParticleSystemBase::isValid() const {
  // The test for an empty list is needed because `all_of` accepts one; a single missing system
  // makes the whole callback invalid.
  return !_particleSystems.empty() && std::ranges::all_of(_particleSystems, &Handle<ParticleSystem>::Get);
}

void ParticleSystemBase::invoke() {
  using enum ParticleSystem::Children;
  for (const Handle<ParticleSystem>& system : _particleSystems)
    invoke(*system, _withChildren ? Include : Leave);
}

DEFINE_TYPE(ParticleSystemPlay) {}

DEFINE_TYPE(ParticleSystemStop) {
  FIELD(_stopBehavior);
}

DEFINE_TYPE(TweenManagerCallback) {
  FIELD(_manager);
  FIELD(_action);
}

void TweenManagerCallback::invoke() {
  if (Engine::IsPlaying() && _manager) _manager->run(_action);
}

DEFINE_TYPE(EnableSceneObjectCallback) {
  FIELD(_sceneObject);
  FIELD(_state);
}

void EnableSceneObjectCallback::invoke() {
  if (_sceneObject) _sceneObject->SetActive(_state);
}

DEFINE_TYPE(EnableBehaviourCallback) {
  FIELD(_behaviour);
  FIELD(_state);
}

}  // namespace library
