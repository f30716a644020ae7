#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "library/library.h"

namespace library {

class TweenAdaptive;

/// One motion of a `TweenAdaptive`.
class TweenAdaptiveEntityBase {
 public:
  using Callback = std::function<void()>;

  virtual ~TweenAdaptiveEntityBase() = default;

  virtual void Reset() {}
  virtual void Update() {}
  virtual void OnFirstFrameAfterGo() {}
  virtual void RunUpdateMethod() {}
  virtual void RunStartMethod() {}
  virtual bool IsCompleted() const { return true; }
  virtual Callback GetFinishMethod() const { return nullptr; }

  void SetParent(TweenAdaptive& parent) { m_Parent = &parent; }
  /// Back to the component, in a chain of calls.
  TweenAdaptive& Next() const { return *m_Parent; }

 private:
  TweenAdaptive* m_Parent = nullptr;
};

/// Moves its object towards targets that may be replaced on the way; each frame goes on from wherever the
/// object is.
///
///     TweenAdaptive::Begin(panel).New<LocalPositionTA>().Set(to, 0.35f).SmoothOut(0.2f).Next().Go();
class TweenAdaptive : public Component {
 public:
  DECLARE_TYPE(TweenAdaptive, Component);
  using Callback = TweenAdaptiveEntityBase::Callback;

  static TweenAdaptive& Begin(SceneObject& object) { return *object.GetOrAddComponent<TweenAdaptive>(); }

  /// The motion of that kind as it stands; a fresh one the first time.
  template <class T>
  T& New() {
    for (const auto& entity : m_Entities) {
      if (typeid(*entity) == typeid(T)) return static_cast<T&>(*entity);
    }
    m_Entities.push_back(std::make_unique<T>());
    m_Entities.back()->SetParent(*this);
    m_Entities.back()->Reset();
    return static_cast<T&>(*m_Entities.back());
  }

  TweenAdaptive& Delay(float seconds);
  TweenAdaptive& DelayUpdateFrames(int frames);
  TweenAdaptive& DelayFixedUpdateFrames(int steps);
  /// Runs after the component has been reset, so it may start another motion.
  TweenAdaptive& FinishMethod(Callback callback);
  TweenAdaptive& StartMethod(Callback callback);
  TweenAdaptive& UpdateMethod(Callback callback);

  void Go();
  /// Ends the run where it is, without a callback.
  void Stop();
  void Reset();

  void OnFixedStep() override;
  void OnLateFrame() override;

 private:
  bool WaitOutDelays();
  void ForEachEntity(void (TweenAdaptiveEntityBase::*operation)());

  float m_Delay = 0;
  int m_DelayUpdateFrames = 0;
  int m_DelayFixedUpdateFrames = 0;
  Callback m_FinishMethod, m_StartMethod, m_UpdateMethod;
  bool m_FirstFrameAfterGo = false;
  std::vector<std::unique_ptr<TweenAdaptiveEntityBase>> m_Entities;
};

/// What all kinds of motion share: a target, the time left to reach it, smoothing and callbacks.
class TweenAdaptiveMotion : public TweenAdaptiveEntityBase {
 public:
  void Reset() override { run_ = {}; }
  void Update() override;
  void RunUpdateMethod() override;
  void RunStartMethod() override;
  bool IsCompleted() const override { return !run_.enabled; }
  Callback GetFinishMethod() const override { return run_.m_FinishMethod; }

 protected:
  /// The settings of one run.
  struct Run {
    bool enabled = false;
    Vec3 target;
    float time_left = 0;
    /// Kept for callers that set them; only the component's delays hold a motion back.
    float m_Delay = 0, m_DelayFixedUpdateFrames = 0, m_DelayUpdateFrames = 0;
    float m_SmoothOut = 1;
    float m_SmoothIn = 0;
    float m_SmoothMul = 1;  ///< The ease-in factor, in [0, 1].
    Callback m_FinishMethod, m_StartMethod, m_UpdateMethod;
  };

  /// One frame of motion. True when it has arrived.
  virtual bool Move(SceneObject& object) = 0;
  /// Takes `current` one smoothed step towards the target. True when it has arrived.
  bool MoveVector3(Vec3& current);

  Run run_;
};

/// The chained setters of a motion of kind `T`.
template <class T>
class TweenAdaptiveEntity : public TweenAdaptiveMotion {
 public:
  T& Set(Vec3 target, float seconds) {
    run_.enabled = true;
    run_.target = target;
    return With(run_.time_left, seconds);
  }
  /// How fast the time runs out: below 1, the motion slows down towards its target.
  T& SmoothOut(float rate) { return With(run_.m_SmoothOut, rate); }
  /// Starts from standstill; at 10, full speed comes after a second.
  T& SmoothIn(float rate) {
    run_.m_SmoothMul = 0;
    return With(run_.m_SmoothIn, rate);
  }

  T& Delay(float seconds) { return With(run_.m_Delay, seconds); }
  T& DelayUpdateFrames(float frames) { return With(run_.m_DelayUpdateFrames, frames); }
  T& DelayFixedUpdateFrames(float steps) { return With(run_.m_DelayFixedUpdateFrames, steps); }
  T& FinishMethod(Callback callback) { return With(run_.m_FinishMethod, std::move(callback)); }
  T& StartMethod(Callback callback) { return With(run_.m_StartMethod, std::move(callback)); }
  T& UpdateMethod(Callback callback) { return With(run_.m_UpdateMethod, std::move(callback)); }

 protected:
  template <class Value>
  T& With(Value& setting, Value value) {
    setting = std::move(value);
    return static_cast<T&>(*this);
  }
};

/// A motion of one vector of the object's pose.
template <class T, Vec3 (SceneObject::*Get)() const, void (SceneObject::*Put)(Vec3)>
class VectorTA : public TweenAdaptiveEntity<T> {
 private:
  bool Move(SceneObject& object) override {
    Vec3 value = (object.*Get)();
    const bool arrived = this->MoveVector3(value);
    (object.*Put)(value);
    return arrived;
  }
};

/// Moves the object within its parent.
class LocalPositionTA final
    : public VectorTA<LocalPositionTA, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition> {
 public:
  /// A motion adapts all the same.
  LocalPositionTA& DontUseAdaptivity() { return *this; }
};

/// Moves the object in the world.
class PositionTA final : public VectorTA<PositionTA, &SceneObject::Position, &SceneObject::SetPosition> {
 public:
  /// A motion adapts all the same.
  PositionTA& DontUseAdaptivity() { return *this; }
};

/// Scales the object. An axis whose sign is to change is mirrored at once, so it never passes through
/// nothing.
class LocalScaleTA final
    : public VectorTA<LocalScaleTA, &SceneObject::LocalScale, &SceneObject::SetLocalScale> {
 public:
  void OnFirstFrameAfterGo() override;
};

/// Turns the object the short way round at an even pace, and undoes turns that others give it meanwhile.
class LocalRotationTA final : public TweenAdaptiveEntity<LocalRotationTA> {
 public:
  LocalRotationTA& NoValidateRotation() { return With(m_ValidateRotation, false); }
  /// Brings `angle` into [0, 360], unless that has been turned off.
  float ValidateAngle(float angle) const;

  void Reset() override;
  void OnFirstFrameAfterGo() override;

 private:
  bool Move(SceneObject& object) override;
  bool MoveFloat(float& current, float target) const;
  float GetAngleDifference(float current, float target) const;

  bool m_ValidateRotation = true;
  Vec3 m_Rotation;  ///< The world angles last written.
};

}  // namespace library
