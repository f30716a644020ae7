/*
 * Moves elements along a shared time axis, forwards or backwards. A `Builder` gathers them with
 * their start and end times, and `build` sorts them into a `TweenTimeline`. A change of time goes
 * through `setRelativeTimePassed`, which picks the order and gives each touched element its part
 * of the move in the element's own time. The reversed view keeps no time itself: it mirrors moves
 * and hands them to the timeline it wraps.
 */
#include "library/tween/timeline.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace library {

using Builder = TweenTimeline::Builder;

std::shared_ptr<TweenTimeline> TweenTimeline::single(TweenElementPtr element, float delay) {
  const float end = delay + element->duration();
  return std::make_shared<TweenTimeline>(end, std::vector<Effect>{{delay, end, std::move(element)}});
}

std::shared_ptr<TweenTimeline> TweenTimeline::empty() {
  return Builder().build();
}

Builder TweenTimeline::builder() {
  return {};
}

Builder TweenTimeline::parallel(const std::vector<TweenElementPtr>& elements) {
  return withGrowingDelay(elements, 0);
}

Builder TweenTimeline::sequential(const std::vector<TweenElementPtr>& elements) {
  Builder builder;
  for (const TweenElementPtr& element : elements) builder.append(element);
  return builder;
}

// Only the starts are spaced, whatever the lengths: with 0.5 between them, elements start at 0,
// 0.5 and 1 and may overlap.
Builder TweenTimeline::withGrowingDelay(const std::vector<TweenElementPtr>& elements,
                                        float delay_between_each) {
  Builder builder;
  for (size_t i = 0; i < elements.size(); ++i) builder.insert(i * delay_between_each, elements[i]);
  return builder;
}

void TweenTimeline::setTimePassed(float time, bool apply_relative) {
  time = Clamp(time, 0, duration_);
  if (time != _timePassed) setRelativeTimePassed({_timePassed, time, time >= _timePassed, apply_relative});
}

void TweenTimeline::setRelativeTimePassed(const TimelineMove& move) {
  _timePassed = Clamp(move.timePassed, 0, duration_);
  // The stored flag begins as false, so the first forward move counts as a turn. That lets it
  // reach a callback at time 0, whose far edge equals the previous time.
  const bool turned = move.playingForwards != lastDirectionWasForwards;
  if (_timePassed == move.previousTimePassed && !turned) return;

  for (size_t i = 0; i < effects.size(); ++i) {
    const Effect& effect = effects[move.playingForwards ? i : effects.size() - 1 - i];
    // The step that reached this edge has dealt with the element, unless it came the other way.
    const float far_edge = move.playingForwards ? effect.endsAt : effect.startsAt;
    if (far_edge != move.previousTimePassed || turned) MoveEffect(effect, move);
  }
  lastDirectionWasForwards = move.playingForwards;
}

void TweenTimeline::MoveEffect(const Effect& effect, TimelineMove move) const {
  const float from = move.previousTimePassed, to = move.timePassed;
  const bool forwards = move.playingForwards;
  if (effect.startsAt > (forwards ? to : from) || effect.endsAt < (forwards ? from : to)) return;

  const float far_edge = forwards ? effect.endsAt : effect.startsAt;
  move.exitTween = forwards ? far_edge < to : far_edge > to;
  // For an element from 2 to 4, a forward move from 1 to 5 becomes -1 to 2 with `exitTween` set:
  // it may begin outside the element, but it stops at the far edge.
  move.previousTimePassed = effect.relativize(from);
  move.timePassed = effect.relativize(move.exitTween || far_edge == from ? far_edge : to);
  effect.element->setRelativeTimePassed(move);
}

void TweenTimeline::applyStateAt(float time) {
  for (const Effect& effect : effects) {
    // Both edges count. Where one element ends and the next begins, both are applied, and the
    // later one in the list has the last word on a shared target.
    if (time < effect.startsAt || time > effect.endsAt) continue;
    if (IApplyStateAt* state = effect.element->asApplyStateAt()) state->applyStateAt(effect.relativize(time));
  }
}

float Builder::insert2(float at, TweenElementPtr element) {
  const float end = at + element->duration();
  totalDuration = std::max(totalDuration, end);
  effects.push_back({at, end, std::move(element)});
  return end;
}

Builder& Builder::insert(float at, TweenElementPtr element) {
  insert2(at, std::move(element));
  return *this;
}

Builder& Builder::insert(float at, TweenCallback::Function callback) {
  return insert(at, TweenCallback::a(std::move(callback)));
}

Builder& Builder::insert(float at, TweenElementPtr element, float& ends_at) {
  ends_at = insert2(at, std::move(element));
  return *this;
}

// Moves the point where the next `append` goes. With nothing after it, the delay still lengthens
// the timeline.
Builder& Builder::appendDelay(float seconds) {
  totalDuration += seconds;
  return *this;
}

std::shared_ptr<TweenTimeline> Builder::build() const {
  std::vector<Effect> sorted = effects;
  // Elements with equal starts keep their order of insertion, on which the order of their moves
  // depends.
  std::ranges::stable_sort(sorted, {}, &Effect::startsAt);
  return std::make_shared<TweenTimeline>(totalDuration, std::move(sorted));
}

void TweenTimelineReversed::setRelativeTimePassed(const TimelineMove& move) {
  // With a duration of 3, a move from 0 to 1 forwards becomes 3 to 2 backwards, so callbacks
  // inside are told the opposite direction.
  TimelineMove mirrored = move;
  mirrored.previousTimePassed = duration() - move.previousTimePassed;
  mirrored.timePassed = duration() - move.timePassed;
  mirrored.playingForwards = !move.playingForwards;
  original->setRelativeTimePassed(mirrored);
}

TweenTimelinePtr reversed(TweenTimelinePtr timeline) {
  if (const auto* mirror = dynamic_cast<TweenTimelineReversed*>(timeline.get())) return mirror->original;
  return std::make_shared<TweenTimelineReversed>(std::move(timeline));
}

Builder singleBuilder(TweenElementPtr element) {
  return Builder().append(std::move(element));
}

}  // namespace library
