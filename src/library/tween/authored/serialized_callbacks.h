#pragma once

#include "engine/particles/particle_system.h"
#include "library/tween/authored/tween_component.h"

namespace library {

/// An authored action at one point of a timeline. Applying a state never sets it off; passing it does.
class CallbackBase : public ISerializedTweenTimelineCallback {
 public:
  DECLARE_TYPE(CallbackBase);
  enum class InvokeOn { Forward, Backward, Both };

  float duration() const override { return 0; }
  bool isValid() const override { return bool(getTarget()); }
  void setRelativeTimePassed(const TimelineMove& move) override;

 protected:
  virtual bool shouldInvokeOnReset() const { return true; }
  virtual void invoke() = 0;

 private:
  InvokeOn _invokeOn = InvokeOn::Forward;
};

/// Does one thing to each of several particle systems.
class ParticleSystemBase : public CallbackBase {
 public:
  DECLARE_TYPE(ParticleSystemBase, CallbackBase);

  bool isValid() const override;
  Handle<Object> getTarget() const override {
    return _particleSystems.empty() ? nullptr : _particleSystems.front();
  }

 private:
  void invoke() override;
  virtual void invoke(ParticleSystem& system, ParticleSystem::Children children) = 0;

  std::vector<Handle<ParticleSystem>> _particleSystems;
  bool _withChildren = false;
};

/// Starts particle systems.
class ParticleSystemPlay final : public ParticleSystemBase {
 public:
  DECLARE_TYPE(ParticleSystemPlay, ParticleSystemBase);

 private:
  void invoke(ParticleSystem& system, ParticleSystem::Children children) override { system.Play(children); }
};

/// Stops particle systems.
class ParticleSystemStop final : public ParticleSystemBase {
 public:
  DECLARE_TYPE(ParticleSystemStop, ParticleSystemBase);

 private:
  void invoke(ParticleSystem& system, ParticleSystem::Children children) override {
    system.Stop(children, _stopBehavior);
  }

  ParticleSystem::StopBehavior _stopBehavior = ParticleSystem::StopBehavior::StopEmitting;
};

/// Commands another tween component, though not in a preview.
class TweenManagerCallback final : public CallbackBase {
 public:
  DECLARE_TYPE(TweenManagerCallback, CallbackBase);
  Handle<Object> getTarget() const override { return _manager; }

 private:
  void invoke() override;

  Handle<TweenComponent> _manager;
  TweenComponent::Action _action = TweenComponent::Action::PlayForwards;
};

/// Shows or hides an object, if it still exists.
class EnableSceneObjectCallback final : public CallbackBase {
 public:
  DECLARE_TYPE(EnableSceneObjectCallback, CallbackBase);
  explicit EnableSceneObjectCallback(Handle<SceneObject> object = {}, bool state = false)
      : _sceneObject(object), _state(state) {}
  Handle<Object> getTarget() const override { return _sceneObject; }

 private:
  void invoke() override;

  Handle<SceneObject> _sceneObject;
  bool _state;
};

/// Enables or disables a component.
class EnableBehaviourCallback final : public CallbackBase {
 public:
  DECLARE_TYPE(EnableBehaviourCallback, CallbackBase);
  Handle<Object> getTarget() const override { return _behaviour; }

 private:
  void invoke() override { _behaviour->SetEnabled(_state); }

  Handle<Component> _behaviour;
  bool _state = false;
};

}  // namespace library
