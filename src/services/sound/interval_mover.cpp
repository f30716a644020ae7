/*
 * Converts levels to whole counts and moves the current count towards the target.
 */
#include "services/sound/interval_mover.h"

#include "engine/math/scalar.h"
#include "services/services.h"

namespace services {

void IntervalMover::Set(float level) {
  m_Target = Clamp(CountOf(level), 0, m_Max);
}

void IntervalMover::SetInitial(float level) {
  m_Cur = m_Target = m_Clamp ? Clamp(CountOf(level), 0, m_Max) : CountOf(level);
}

bool IntervalMover::Move(float delta) {
  if (m_Cur == m_Target) return false;
  // With m_Max 100000, m_Time 0.3 and a delta of 0.03, a step is about 10000. The clamp below
  // prevents overshooting.
  const int step =
      m_Time > 0 ? std::max(ToInt(m_Max * delta / m_Time), least_step_) : std::abs(m_Target - m_Cur);
  m_Cur += Clamp(m_Target - m_Cur, -step, step);
  return true;
}

int IntervalMover::CountOf(float level) const {
  return ToInt(m_Max * level + 0.5f);
}

}  // namespace services
