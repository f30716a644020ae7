#pragma once

#include "library/util/animation/opti_animation_base.h"

namespace library {

/// Something that happens when a two-state animation's progress crosses a threshold in one direction.
class OTATimeEvent {
 public:
  OTATimeEvent(bool direction, float ramp) : m_Direction(direction), m_Ramp(ramp) {}
  virtual ~OTATimeEvent() = default;

  void RunIfNeeded(bool direction, float current);

 protected:
  virtual void Run() {}

 private:
  float m_Prev = -1;
  bool m_Direction;  ///< True is forwards.
  float m_Ramp;
};

/// Such an event that calls a function.
class OTADelegateTimeEvent : public OTATimeEvent {
 public:
  OTADelegateTimeEvent(std::function<void()> action, bool direction, float ramp)
      : OTATimeEvent(direction, ramp), m_Action(std::move(action)) {}

 protected:
  void Run() override {
    if (m_Action) m_Action();
  }

 private:
  std::function<void()> m_Action;
};

using OptiTwoStateAnimationDelegate = std::function<void(bool at_end)>;
using OptiTwoStateAnimationProcessDelegate = std::function<void(float progress)>;

/// Runs a clip forwards or backwards between its first pose and its last, as a lid opens and shuts.
class OptiTwoStateAnimation : public OptiAnimationBase {
 public:
  DECLARE_TYPE(OptiTwoStateAnimation, OptiAnimationBase);

  /// Heads for the last pose if `direction` is true. `fast` jumps there, without the end callback.
  void Play(bool direction, bool fast);
  /// Of the latest run that took time.
  bool IsForwardDirection() const { return m_Direction > 0; }
  bool GetLastState() const { return m_MentDirection; }

  void SetAnimationEndMethod(OptiTwoStateAnimationDelegate method) { m_Method = std::move(method); }
  /// Hears each step twice: before the pose is shown, and again when the frame ends.
  void SetAnimationProcessMethod(OptiTwoStateAnimationProcessDelegate method) {
    m_PMethod = std::move(method);
  }
  void AddEvent(std::shared_ptr<OTATimeEvent> event) { m_Events.push_back(std::move(event)); }
  void SetSpeed(float speed) { m_Speed = speed; }

  void OnCreate() override { DefaultState().speed = 0; }
  void OnActivated() override { Play(m_MentDirection, true); }

 private:
  Routine TimeMethod();
  Routine RefreshProcessMethod(float progress);
  void Report(float progress);

  float m_Direction = 0;
  bool m_MentDirection = false;
  OptiTwoStateAnimationDelegate m_Method;
  OptiTwoStateAnimationProcessDelegate m_PMethod;
  std::vector<std::shared_ptr<OTATimeEvent>> m_Events;
  float m_Speed = 1;
};

}  // namespace library
