/*
 * Drives a timeline from frame steps, with a direction, a time scale, loops, and start and end
 * events. `play` and `resume` register the manager with `TweenManagerRunner`, and `stop` takes it
 * out. A step comes in through `update`, moves the timeline, and at the edge either begins the
 * next pass with the time left over or finishes. The timeline holds the position, while the
 * manager holds the direction and the pass count. Subscribers run in the middle of these calls and
 * may play or stop the manager, so the order of flags and events matters.
 */
#include "library/tween/tween_manager.h"

#include "engine/scene/scenes.h"
#include "library/reactive/observable_ops.h"
#include "library/tween/tween_manager_runner.h"

namespace library {
namespace {

/// A timeline no longer than this never loops: a step would go round it without end.
constexpr float kShortestLoop = 0.001f;

std::string ContextText(Handle<SceneObject> object, const std::source_location& caller) {
  std::string place = fmt::format("{}.{}@{}", caller.file_name(), caller.function_name(), caller.line());
  if (!object) return place;
  return fmt::format("game object='{}/{}', manager created at {}", object->GetScene().Name(), object->Path(),
                     place);
}

template <class T>
T& Made(std::optional<T>& slot) {
  return slot ? *slot : slot.emplace();
}

}  // namespace

// Copies share one predicate and compare by its address, so two lifetimes made separately from the
// same object are not equal.
TweenManagerLifetime::TweenManagerLifetime(std::function<bool()> keep_running)
    : keep_running_(std::make_shared<std::function<bool()>>(std::move(keep_running))) {}

TweenManagerLifetime::TweenManagerLifetime(SceneObject& object)
    : TweenManagerLifetime([id = object.Id()] { return id.IsAlive(); }) {}

DEFINE_TYPE(TweenManager::Loop) {
  FIELD(_times);
  FIELD(_mode);
}

std::string TweenManager::Loop::ToString() const {
  return fmt::format("Loop({} x {})", EnumName(_mode), isForever() ? "forever" : std::to_string(_times));
}

TweenManager::TweenManager(TweenTimelinePtr timeline, TweenManagerLifetime lifetime, TweenTime time,
                           Loop looping, Handle<SceneObject> context, Option<Handle<Component>> parent,
                           std::source_location caller)
    : timeline(std::move(timeline)),
      lifetime(std::move(lifetime)),
      maybeParentComponent(parent),
      time(time),
      looping(looping),
      context(ContextText(context, caller)) {}

TweenManager::~TweenManager() {
  if (tracker_) tracker_->Dispose();
}

TweenManager& TweenManager::play(bool play_forwards) {
  // Set first, because `rewind` takes the start edge from the direction.
  forwards = play_forwards;
  return rewind().resume();
}

// Goes to 0 and then jumps, which moves the elements on the way, callbacks included. If the jump
// leaves 0, no start event follows, since that is sent only from the start edge.
TweenManager& TweenManager::play(float start_time) {
  play(true).timeline->setTimePassed(start_time);
  return *this;
}

TweenManager& TweenManager::resume() {
  resumed_since_end_ = true;
  SetPlaying(true);
  // A subscriber to `isPlayingRx` may have stopped the manager again inside `SetPlaying`.
  if (is_playing_) TweenManagerRunner::instance().add(*this);
  return *this;
}

TweenManager& TweenManager::resume(bool play_forwards) {
  forwards = play_forwards;
  return resume();
}

TweenManager& TweenManager::stop() {
  // Removed before the change is announced: a subscriber that resumes the manager in answer would
  // otherwise be taken out again.
  if (TweenManagerRunner::hasActiveInstance()) TweenManagerRunner::instance().remove(*this);
  SetPlaying(false);
  return *this;
}

TweenManager& TweenManager::stopAndResetToStart() {
  stop().timeline->resetAllElementsToStart();
  return *this;
}

TweenManager& TweenManager::stopAndResetToEnd() {
  stop().timeline->resetAllElementsToEnd();
  return *this;
}

TweenManager& TweenManager::reverse() {
  forwards = !forwards;
  return *this;
}

TweenManager& TweenManager::rewind(bool apply_relative) {
  currentIteration = 0;
  rewindTimePassed(apply_relative);
  return *this;
}

void TweenManager::Dispose() {
  stop();
  if (tracker_) tracker_->Dispose();
}

IRxVal<bool> TweenManager::isPlayingRx() {
  return is_playing_rx_ ? *is_playing_rx_ : is_playing_rx_.emplace(is_playing_);
}

IRxVal<bool> TweenManager::isNotZeroStateRx() {
  // Only backward ends and forward starts give a value. A run to the end leaves it true, and the
  // run back turns it false on reaching 0.
  const auto closed = Collect(onEnd(), [](Event event) { return Opt(!event.playingForwards, false); });
  const auto opened = Collect(onStart(), [](Event event) { return Opt(event.playingForwards, true); });
  return ToRxVal(Join(closed, opened), RxObservableToIRxValMode::notUpdatedWithoutSubscribers(), false);
}

IRxObservable2<TweenManager::Event> TweenManager::onStart() {
  return Made(on_start_);
}

IRxObservable2<TweenManager::Event> TweenManager::onEnd() {
  return Made(on_end_);
}

TweenManager& TweenManager::addOnStartCallback(ValueHandler<Event> action) {
  onStart().Subscribe(tracker(), std::move(action));
  return *this;
}

TweenManager& TweenManager::addOnEndCallback(ValueHandler<Event> action) {
  onEnd().Subscribe(tracker(), std::move(action));
  return *this;
}

Option<std::exception_ptr> TweenManager::update(float delta_time, bool do_log) {
  try {
    updateWithScaledTime(timescale * delta_time);
    return None;
  } catch (...) {
    if (do_log) LogError(MessageOf(std::current_exception()) + ", context=" + context);
    return Some(std::current_exception());
  }
}

void TweenManager::updateWithScaledTime(float delta_time) {
  const float duration = timeline->duration();
  while (delta_time != 0) {
    const float step = forwards ? delta_time : -delta_time;
    // Asked before the timeline moves, while it still stands on the edge. Later passes have a
    // higher count and send no start event.
    if (on_start_ && currentIteration == 0 && timeline->timePassed() == (forwards ? 0 : duration)) {
      on_start_->Push({forwards});
    }
    const float aim = timeline->timePassed() + step;
    timeline->setTimePassed(aim);

    const float end_edge = forwards ? duration : 0;
    if (timeline->timePassed() != end_edge) return;
    // With 3 times, counts 0 and 1 go on and count 2 finishes. Time left over after the last pass
    // is dropped.
    if (!looping.shouldLoop(currentIteration) || duration <= kShortestLoop) return Finish();
    // For a duration of 2, a step of 0.3 from 1.9 aims at 2.2 and is clamped to 2. The 0.2 left
    // over goes into the next pass, which reaches 0.2 in `Normal` or 1.8 in `YoYo`.
    delta_time = std::abs(aim - end_edge);
    StartNextIteration();
  }
}

void TweenManager::StartNextIteration() {
  ++currentIteration;
  switch (looping.mode()) {
    case Loop::Mode::Normal:
      // Relative tweens keep what they have added, so passes build on each other: +3 becomes +9
      // after three. The rewind is still a move against the direction, and the callbacks it passes
      // are called with that opposite direction.
      return rewindTimePassed(false);
    case Loop::Mode::YoYo:
      return void(reverse());
  }
  throw std::invalid_argument("Unknown loop mode " + EnumName(looping.mode()));
}

void TweenManager::Finish() {
  resumed_since_end_ = false;
  if (on_end_) on_end_->Push({forwards});
  // A subscriber that played or resumed the manager has set the flag, and stopping now would undo
  // that. `is_playing_` can't tell the difference, as it is still true during the event.
  if (!resumed_since_end_) stop();
}

void TweenManager::rewindTimePassed(bool apply_relative) {
  timeline->setTimePassed(forwards ? 0 : timeline->duration(), apply_relative);
}

void TweenManager::SetPlaying(bool playing) {
  is_playing_ = playing;
  if (is_playing_rx_) is_playing_rx_->Set(playing);
}

const ITracker& TweenManager::tracker() {
  return Made(tracker_);
}

TweenManagerPtr managed(TweenElementPtr element, TweenManagerLifetime lifetime, TweenTime time, float delay,
                        std::source_location caller) {
  return managed(std::move(element), std::move(lifetime), TweenManager::Loop::single(), time, delay, caller);
}

TweenManagerPtr managed(TweenElementPtr element, TweenManagerLifetime lifetime, TweenManager::Loop looping,
                        TweenTime time, float delay, std::source_location caller) {
  TweenTimelinePtr timeline = std::dynamic_pointer_cast<ITweenTimeline>(element);
  // A delay becomes part of the timeline and so of every pass: a delay of 1 before an element of 2
  // seconds gives passes of 3.
  if (!timeline || delay != 0) timeline = TweenTimeline::single(std::move(element), delay);
  return std::make_shared<TweenManager>(std::move(timeline), std::move(lifetime), time, looping, nullptr,
                                        None, caller);
}

TweenManagerPtr managed(TweenElementPtr element, const ITracker& lifetime_tracker, TweenManager::Loop looping,
                        TweenTime time, float delay, std::source_location caller) {
  auto manager = managed(std::move(element), TweenManagerLifetime::unbounded(), looping, time, delay, caller);
  lifetime_tracker.Track(IDisposable(manager));
  return manager;
}

IFuture<Unit> PlayToEnd(TweenManager& manager, bool forwards) {
  // Taken before playing starts, so that the end of this run can't be missed.
  IFuture<Unit> ended = manager.onEnd().ToFuture().DiscardValue();
  manager.play(forwards);
  return ended;
}

}  // namespace library
