#pragma once

#include <array>

#include "engine/scene/component.h"
#include "library/library.h"

namespace engine {
class ClipPlayer;
}

namespace library {

/// Gives a clip a speed and a phase of its own at each activation, so that neighbours do not sway in step.
class RandomAnimationTimeAndSpeed : public Component {
 public:
  DECLARE_TYPE(RandomAnimationTimeAndSpeed, Component);

  void OnActivated() override;

 private:
  std::string m_AnimationName;
  Handle<ClipPlayer> m_Animation;
  Vec2 m_RandomSpeed{1, 1};
  Vec2 m_RandomOffset{0, 1};  ///< In lengths of the clip.
};

/// A value that wanders smoothly through random points between 0 and 1.
class RandomHermite {
 public:
  /// The least and the most time between two points.
  RandomHermite(float min, float max);

  /// Passes one point at most; later calls catch up.
  void AddTime(float add);
  float GetPosition() const;

 private:
  Vec2 KnotAfter(Vec2 knot) const;

  float m_Min, m_Max;
  float m_Time;
  std::array<Vec2, 4> m_Position;  ///< Time and value. The present lies between the middle two.
};

/// A sine wave between two values, each of whose periods lasts between `variation` and 1 times 2π.
class RandomSinus {
 public:
  RandomSinus(float min, float max, float variation);

  void AddTime(float add);
  float GetPosition() const;

 private:
  float m_Min, m_Max, m_Variation;
  float m_Time;
  float m_SinWidth = 2 * kPi;
  float m_TimeMul = 1;
};

}  // namespace library
