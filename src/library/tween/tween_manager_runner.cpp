/*
 * Drives tween managers from the engine's fixed, frame and late-frame callbacks. One app-wide
 * component keeps an ordered set for each TweenTime; a callback first records its phase, then runs
 * the matching sets. Adding appends an entry at once, while removal only marks it, and the sweeps
 * before and after a pass drop what is marked. The slot number stored in a manager leads back to
 * its entry, so a manager can sit in one set at a time.
 */
#include "library/tween/tween_manager_runner.h"

#include "engine/scene/scenes.h"
#include "library/functional/log.h"

namespace library {
namespace {

struct LiveRunner {
  Handle<TweenManagerRunner> runner;
};

FramePhase PhaseOf(TweenTime time) {
  if (time == TweenTime::OnFixedUpdate) return FramePhase::FixedStep;
  return time == TweenTime::OnUpdate || time == TweenTime::OnUpdateUnscaled ? FramePhase::Frame
                                                                            : FramePhase::LateFrame;
}

/// False when the manager is to be dropped.
bool StepManager(TweenManager& manager, float delta_time) {
  // An empty parent means that the manager has none; only a parent that was set and is now gone
  // ends it.
  const auto& parent = manager.maybeParentComponent;
  if (!manager.lifetime.keepRunning() || (parent && !*parent)) return false;
  const Option<std::exception_ptr> error = manager.update(delta_time, false);
  if (error) {
    Log::Error(fmt::format("Tween stopped, because it threw an exception. Context: {}\n{}", manager.context,
                           MessageOf(*error)));
  }
  return !error;
}

}  // namespace

DEFINE_TYPE(TweenManagerRunner) {}

TweenManagerRunner& TweenManagerRunner::instance() {
  Handle<TweenManagerRunner>& runner = AppWide<LiveRunner>().runner;
  if (!runner) {
    const auto object = SceneObject::Create("TweenManagerRunner");
    Scenes::KeepAcrossLoads(*object);
    runner = object->AddComponent<TweenManagerRunner>();
  }
  return *runner;
}

bool TweenManagerRunner::hasActiveInstance() {
  const LiveRunner* live = ExistingAppWide<LiveRunner>();
  return live && live->runner;
}

void TweenManagerRunner::add(TweenManager& manager) {
  // The set is looked up by the manager's time here and again on removal, so that time must not
  // change in between: Find would look in the wrong set and give null.
  lookupSet(manager.time).add(manager);
  if (PhaseOf(manager.time) != phase_) return;
  try {
    manager.timeline->applyStateAt(manager.timeline->timePassed());
  } catch (...) {
    Log::Error(fmt::format("Error trying to apply state at {}\n{}", manager.context,
                           MessageOf(std::current_exception())));
    manager.stop();
  }
}

void TweenManagerRunner::OnFixedStep() {
  phase_ = FramePhase::FixedStep;
  lookupSet(TweenTime::OnFixedUpdate).runOn(Time::FixedDelta());
}

void TweenManagerRunner::OnFrame() {
  phase_ = FramePhase::Frame;
  lookupSet(TweenTime::OnUpdate).runOn(Time::Delta());
  lookupSet(TweenTime::OnUpdateUnscaled).runOn(Time::UnscaledDelta());
}

void TweenManagerRunner::OnLateFrame() {
  phase_ = FramePhase::LateFrame;
  lookupSet(TweenTime::OnLateUpdate).runOn(Time::Delta());
  lookupSet(TweenTime::OnLateUpdateUnscaled).runOn(Time::UnscaledDelta());
}

void TweenManagerRunner::Tweens::add(TweenManager& manager) {
  if (Entry* entry = Find(manager)) {
    entry->leaving = false;
  } else {
    manager.runner_slot_ = entries_.size();
    entries_.push_back({manager.shared_from_this()});
  }
}

void TweenManagerRunner::Tweens::remove(TweenManager& manager) {
  if (Entry* entry = Find(manager)) any_leaving_ = entry->leaving = true;
}

void TweenManagerRunner::Tweens::runOn(float delta_time) {
  Sweep();
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    // This refers to the manager, not to its entry, because a step may add managers and so
    // reallocate entries_. The entry itself stays until the closing sweep and keeps the manager
    // alive.
    TweenManager& manager = *entries_[i].manager;
    if (!entries_[i].leaving && !StepManager(manager, delta_time)) manager.stop();
  }
  Sweep();
}

auto TweenManagerRunner::Tweens::Find(const TweenManager& manager) -> Entry* {
  // The slot can be out of date once the manager has been swept out, so both its range and the
  // manager found there are checked.
  const size_t slot = manager.runner_slot_;
  return slot < entries_.size() && entries_[slot].manager.get() == &manager ? &entries_[slot] : nullptr;
}

void TweenManagerRunner::Tweens::Sweep() {
  if (!std::exchange(any_leaving_, false)) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.leaving; });
  // Erasing shifts the later entries: when the second of three leaves, the third goes from slot 2
  // to 1.
  for (size_t slot = 0; slot < entries_.size(); ++slot) entries_[slot].manager->runner_slot_ = slot;
}

}  // namespace library
