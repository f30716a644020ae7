/*
 * Judges once before the first step and again after each, so even a wait of no frames gets one
 * verdict.
 */
#include "tools/playtest/condition.h"

namespace playtest {

void WaitUntil(Session& session, const std::function<Verdict()>& judge, float seconds) {
  session.Start();
  for (int frames_left = FramesIn(seconds);; --frames_left) {
    const Verdict verdict = judge();
    if (verdict.holds) return;
    if (frames_left <= 0) throw Failure("after {} s, {}", seconds, verdict.found);
    session.Step();
  }
}

}  // namespace playtest
