#pragma once

#include <source_location>

#include "engine/scene/component.h"
#include "library/reactive/rx_ref.h"
#include "library/tween/timeline.h"

namespace library {

/// When in a frame a manager is stepped, and by which clock.
enum class TweenTime { OnUpdate, OnUpdateUnscaled, OnLateUpdate, OnLateUpdateUnscaled, OnFixedUpdate };

/// Says whether a manager may go on. One whose lifetime is over is dropped without an end event.
class TweenManagerLifetime {
 public:
  explicit TweenManagerLifetime(std::function<bool()> keep_running);
  /// As long as the scene object exists.
  TweenManagerLifetime(SceneObject& object);
  TweenManagerLifetime(const Component& component) : TweenManagerLifetime(component.Owner()) {}

  static TweenManagerLifetime unbounded() { return {}; }
  static TweenManagerLifetime fromSceneObject(SceneObject& object) { return object; }
  static TweenManagerLifetime fromComponent(const Component& component) { return component; }

  bool keepRunning() const { return !keep_running_ || (*keep_running_)(); }

  bool operator==(const TweenManagerLifetime&) const = default;
  size_t GetHashCode() const { return HashOf(keep_running_); }

 private:
  TweenManagerLifetime() = default;

  std::shared_ptr<const std::function<bool()>> keep_running_;
};

/// Plays a timeline. Make one with `managed`; while it plays, the runner keeps it alive.
class TweenManager final : public IDisposable::Body, public std::enable_shared_from_this<TweenManager> {
 public:
  using Event = TweenCallback::Event;

  /// How often the timeline is played.
  class Loop {
   public:
    DECLARE_TYPE(Loop);
    /// `Normal` starts each pass afresh; `YoYo` turns round.
    enum class Mode { Normal, YoYo };
    static constexpr unsigned TIMES_FOREVER = 0, TIMES_SINGLE = 1;

    Loop(unsigned times = TIMES_SINGLE, Mode mode = Mode::Normal) : _times(times), _mode(mode) {}
    static Loop withTimes(unsigned times, Mode mode = Mode::Normal) { return {times, mode}; }
    static Loop forever(Mode mode = Mode::Normal) { return {TIMES_FOREVER, mode}; }
    static Loop foreverYoYo() { return forever(Mode::YoYo); }
    static Loop single() { return {}; }
    /// There and back.
    static Loop singleYoYo() { return {2, Mode::YoYo}; }

    unsigned times() const { return _times; }
    Mode mode() const { return _mode; }
    bool isForever() const { return _times == TIMES_FOREVER; }
    bool shouldLoop(unsigned iteration) const { return isForever() || iteration < _times - 1; }

    bool operator==(const Loop&) const = default;
    size_t GetHashCode() const { return CombineHashes(_times, HashOf(_mode)); }
    std::string ToString() const;

   private:
    unsigned _times;
    Mode _mode;
  };

  /// `context` and `caller` only name the manager in errors.
  TweenManager(TweenTimelinePtr timeline, TweenManagerLifetime lifetime, TweenTime time, Loop looping,
               Handle<SceneObject> context = {}, Option<Handle<Component>> parent = None,
               std::source_location caller = std::source_location::current());
  ~TweenManager() override;

  /// From the start edge of that direction.
  TweenManager& play(bool play_forwards = true);
  TweenManager& play(float start_time);
  /// From where it stands.
  TweenManager& resume();
  TweenManager& resume(bool play_forwards);
  TweenManager& stop();
  TweenManager& stopAndResetToStart();
  TweenManager& stopAndResetToEnd();
  // These neither start nor stop it.
  TweenManager& reverse();
  TweenManager& rewind(bool apply_relative = false);
  /// Stops, and ends the callbacks that were added.
  void Dispose() override;

  bool isPlaying() const { return is_playing_; }
  IRxVal<bool> isPlayingRx();
  /// True after a forward start, false after a backward end.
  IRxVal<bool> isNotZeroStateRx();
  IRxObservable2<Event> onStart();
  /// A subscriber may play or resume the manager, which then goes on.
  IRxObservable2<Event> onEnd();
  TweenManager& addOnStartCallback(ValueHandler<Event> action);
  TweenManager& addOnEndCallback(ValueHandler<Event> action);

  /// One step. Gives what it threw, if anything.
  Option<std::exception_ptr> update(float delta_time, bool do_log = true);

  const TweenTimelinePtr timeline;
  const TweenManagerLifetime lifetime;
  const Option<Handle<Component>> maybeParentComponent;  ///< The manager is dropped when this is destroyed.
  const TweenTime time;
  float timescale = 1;
  bool forwards = true;
  Loop looping;
  unsigned currentIteration = 0;
  const std::string context;

 private:
  friend class TweenManagerRunner;

  void updateWithScaledTime(float delta_time);
  void StartNextIteration();
  void Finish();
  void rewindTimePassed(bool apply_relative);
  void SetPlaying(bool playing);
  const ITracker& tracker();

  // Each is made when it is first asked for.
  std::optional<Subject2<Event>> on_start_, on_end_;
  std::optional<RxRef<bool>> is_playing_rx_;
  std::optional<DisposableTracker> tracker_;

  bool is_playing_ = false;
  bool resumed_since_end_ = false;
  size_t runner_slot_ = 0;
};

using TweenManagerPtr = std::shared_ptr<TweenManager>;

// Each of these gives a stopped manager. A timeline with no delay is played itself; anything else is put on a
// new one.
TweenManagerPtr managed(TweenElementPtr element, TweenManagerLifetime lifetime,
                        TweenTime time = TweenTime::OnUpdate, float delay = 0,
                        std::source_location caller = std::source_location::current());
TweenManagerPtr managed(TweenElementPtr element, TweenManagerLifetime lifetime, TweenManager::Loop looping,
                        TweenTime time = TweenTime::OnUpdate, float delay = 0,
                        std::source_location caller = std::source_location::current());
/// The manager is disposed with `lifetime_tracker`.
TweenManagerPtr managed(TweenElementPtr element, const ITracker& lifetime_tracker, TweenManager::Loop looping,
                        TweenTime time = TweenTime::OnUpdate, float delay = 0,
                        std::source_location caller = std::source_location::current());

/// Plays from the start edge. The future completes at the next end, and stays pending if none comes.
IFuture<Unit> PlayToEnd(TweenManager& manager, bool forwards = true);

}  // namespace library
