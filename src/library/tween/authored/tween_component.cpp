/*
 * Connects an authored timeline to a `TweenManager`, which does the playing. The manager is made
 * when first asked for, and commands and automatic play both go through it. `recreate` drops
 * manager and timeline together, so the next use builds both from the authored data again.
 */
#include "library/tween/authored/tween_component.h"

#include "engine/engine.h"

namespace library {
namespace {

// Each case returns, so only a value outside the enum reaches the throw. The two `Apply` actions
// go straight to the timeline; the others go through the manager.
void Command(TweenManager& manager, TweenComponent::Action action) {
  using enum TweenComponent::Action;
  // clang-format off
  switch (action) {
    case PlayForwards:                 manager.play(true); return;
    case PlayBackwards:                manager.play(false); return;
    case ResumeForwards:               manager.resume(true); return;
    case ResumeBackwards:              manager.resume(false); return;
    case Resume:                       manager.resume(); return;
    case Stop:                         manager.stop(); return;
    case Reverse:                      manager.reverse(); return;
    case Rewind:                       manager.rewind(false); return;
    case RewindWithEffectsForRelative: manager.rewind(true); return;
    case ApplyZeroState:               manager.timeline->applyAtStart(); return;
    case ApplyMaxDurationState:        manager.timeline->applyAtEnd(); return;
    case StopAndRewind:                manager.stop().rewind(false); return;
    case StopAndResetToStart:          manager.stopAndResetToStart(); return;
    case StopAndResetToEnd:            manager.stopAndResetToEnd(); return;
  }
  // clang-format on
  throw std::invalid_argument("Unknown tween action " + EnumName(action));
}

}  // namespace

DEFINE_TYPE(TweenComponent) {
  FIELD(_time);
  FIELD(_looping);
  FIELD(_autoPlayMode);
  FIELD(_timeline);
  OPERATION(run);
}

TweenManager& TweenComponent::manager() {
  if (!_manager) {
    // A component that never wakes gets no `OnDestroyed`, so the runner has to watch it.
    const auto watched = Opt(Engine::IsPlaying() && !IsCreated(), Handle<Component>(this));
    // Time source and looping are handed over here, so a later change to those fields does not
    // reach this call again until `recreate`.
    _manager = std::make_shared<TweenManager>(timeline(), TweenManagerLifetime::unbounded(), _time, _looping,
                                              Owner(), watched, std::source_location::current());
  }
  return *_manager;
}

void TweenComponent::run(Action action) {
  // Tested first, so that a dead component does not build a manager.
  if (IsAlive()) Command(manager(), action);
}

void TweenComponent::recreate() {
  // Must go along with the timeline, or `manager()` would keep returning one made for the old
  // timeline.
  _manager = nullptr;
  _timeline.invalidate();
}

std::string TweenComponent::getSceneObjectPath(const SceneObject& object) {
  return object.Parent() ? object.Name() + " < " + getSceneObjectPath(*object.Parent()) : object.Name();
}

void TweenComponent::OnActivated() {
  if (_autoPlayMode != AutoPlayMode::OnActivated) return;
  // Put back to the start before playing, since an earlier run may have been stopped halfway.
  manager().timeline->resetAllElementsToStart();
  manager().play();
}

void TweenComponent::OnDeactivated() {
  if (_autoPlayMode == AutoPlayMode::OnActivated) manager().stop();
}

void TweenComponent::OnDestroyed() {
  // Uses the field, not `manager()`, which would build a timeline just to stop it.
  if (_manager) _manager->stop();
}

}  // namespace library
