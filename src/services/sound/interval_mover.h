#pragma once

namespace services {

/// A level that fades towards a target. It counts in whole steps, so that a fade lands exactly.
class IntervalMover {
 public:
  /// The count that stands for a level of 1 in all the app's fades.
  static constexpr int kFull = 100000;

  /// Starts full. `time` is the seconds of a move over the whole range; `clamp` applies to `SetInitial`.
  IntervalMover(int max, float time, bool clamp) : IntervalMover(max, time, clamp, 0) {}

  /// Fades to a level from 0 to 1.
  void Set(float level);
  /// Jumps to a level.
  void SetInitial(float level);
  void SetTime(float seconds) { m_Time = seconds; }
  /// True if there was still a way to go.
  bool Move(float delta);

  float Get() const { return static_cast<float>(m_Cur) / m_Max; }
  int GetInt() const { return m_Cur; }
  int GetTarget() const { return m_Target; }

 protected:
  IntervalMover(int max, float time, bool clamp, int least_step)
      : m_Max(max), m_Cur(max), m_Target(max), m_Time(time), m_Clamp(clamp), least_step_(least_step) {}

 private:
  int CountOf(float level) const;

  int m_Max, m_Cur, m_Target;
  float m_Time;
  bool m_Clamp;
  int least_step_;
};

/// A mover that makes headway in every move, however short the frame or long the fade.
class AudioIntervalMover : public IntervalMover {
 public:
  AudioIntervalMover(int max, float time, bool clamp) : IntervalMover(max, time, clamp, 1) {}
};

}  // namespace services
