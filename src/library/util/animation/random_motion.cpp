/*
 * Gives a clip a random speed and starting time, and makes two kinds of value that drift at
 * random. Both generators are advanced by `AddTime` and read by `GetPosition`, which changes
 * nothing. They pull their time back as they pass a point or a period, so that it does not grow
 * with the running time.
 */
#include "library/util/animation/random_motion.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "library/util/geometry/hermite.h"

namespace library {

DEFINE_TYPE(RandomAnimationTimeAndSpeed) {
  FIELD(m_AnimationName);
  FIELD(m_Animation);
  FIELD(m_RandomSpeed);
  FIELD(m_RandomOffset);
}

void RandomAnimationTimeAndSpeed::OnActivated() {
  ClipPlayer::State* state = m_Animation->Find(m_AnimationName);
  if (!state) return LogError(fmt::format("'{}' has no clip '{}'", m_Animation->Name(), m_AnimationName));
  state->speed = Random::Range(m_RandomSpeed.x, m_RandomSpeed.y);
  state->time = Random::Range(m_RandomOffset.x, m_RandomOffset.y) * state->clip->length;
}

RandomHermite::RandomHermite(float min, float max) : m_Min(min), m_Max(max) {
  m_Position[0] = {0, Random::Value()};
  for (size_t i = 1; i < m_Position.size(); ++i) m_Position[i] = KnotAfter(m_Position[i - 1]);
  // Starts between the middle two points, the stretch over which `GetPosition` interpolates.
  m_Time = Random::Range(m_Position[1].x, m_Position[2].x);
}

Vec2 RandomHermite::KnotAfter(Vec2 knot) const {
  return {knot.x + Random::Range(m_Min, m_Max), Random::Value()};
}

void RandomHermite::AddTime(float add) {
  m_Time += add;
  if (m_Time <= m_Position[2].x) return;
  const float shift = m_Position[1].x - m_Position[0].x;
  // Drops the oldest point and moves the rest so that the first lies at time 0 again. Points at 0,
  // 2, 5 and 6 with the time at 5.5 become 0, 3, 4 and a new one, with the time at 3.5.
  for (size_t i = 0; i < 3; ++i) m_Position[i] = m_Position[i + 1] - Vec2(shift, 0);
  m_Position[3] = KnotAfter(m_Position[2]);
  m_Time -= shift;
}

float RandomHermite::GetPosition() const {
  const float mu = (m_Time - m_Position[1].x) / (m_Position[2].x - m_Position[1].x);
  return Hermite::Hermite2D(m_Position, 0, mu, 0.05f, 0.5f).y;
}

RandomSinus::RandomSinus(float min, float max, float variation)
    : m_Min(min), m_Max(max), m_Variation(variation), m_Time(Random::Range(0.f, 2 * kPi)) {}

void RandomSinus::AddTime(float add) {
  m_Time += add;
  if (m_Time <= m_SinWidth) return;
  const float factor = Random::Range(m_Variation, 1.f);
  const float width = 2 * kPi * factor;
  // Scales the overshoot to the new period, so that the wave goes on at the same phase. Passing a
  // period of 2π by 0.1 with a factor of 0.5 gives a time of 0.05 and a multiplier of 2, which is
  // still the sine of 0.1.
  m_Time = (m_Time - m_SinWidth) * (width / m_SinWidth);
  m_SinWidth = width;
  m_TimeMul = 1 / factor;
}

float RandomSinus::GetPosition() const {
  // Brings the sine from -1..1 to 0..1 before blending, so -1 gives `m_Min` and 1 gives `m_Max`.
  return Lerp(m_Min, m_Max, (std::sin(m_Time * m_TimeMul) + 1) / 2);
}

}  // namespace library
