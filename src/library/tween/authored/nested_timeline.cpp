/*
 * Plays another component's timeline inside this element by turning element time into a share of
 * its length, flipping that share when `_reversed`, and scaling it to the target's length.
 */
#include "library/tween/authored/nested_timeline.h"

namespace library::tweeners {

DEFINE_TYPE_AS(TweenManager, "Tween.TweenManager") {
  FIELD(_customDuration);
  FIELD(_reversed);
  FIELD(_duration);
  FIELD(_timeScale);
}

float TweenManager::duration() const {
  if (_customDuration) return _duration;
  // A target timeline of 4 with `_timeScale` 2 gives 2; without a target the length is 1.
  return target() ? target()->timeline()->duration() / _timeScale : 1;
}

void TweenManager::trySetDuration(float duration) {
  if (_customDuration) _duration = duration;
}

float TweenManager::convertTime(float element_time) const {
  if (!target()) return element_time;
  return TargetTimeAt(duration() == 0 ? 1 : element_time / duration());
}

float TweenManager::TargetTimeAt(float share) const {
  return (_reversed ? 1 - share : share) * target()->timeline()->duration();
}

void TweenManager::applyStateAt(float time) {
  target()->timeline()->setTimePassed(convertTime(time));
}

void TweenManager::setRelativeTimePassed(const TimelineMove& move) {
  // No length leaves no share to divide out, so a single move crosses the whole target timeline:
  // forwards from share 0 to 1, which `_reversed` turns into end to start.
  const bool jumps = duration() == 0;
  TimelineMove inner = move;
  inner.previousTimePassed =
      jumps ? TargetTimeAt(move.playingForwards ? 0 : 1) : convertTime(move.previousTimePassed);
  inner.timePassed = jumps ? TargetTimeAt(move.playingForwards ? 1 : 0) : convertTime(move.timePassed);
  inner.playingForwards = move.playingForwards != _reversed;
  inner.exitTween = false;
  target()->timeline()->setRelativeTimePassed(inner);
}

}  // namespace library::tweeners
