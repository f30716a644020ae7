#pragma once

#include "library/tween/authored/serialized_timeline.h"
#include "library/tween/tween_manager.h"

namespace library {

/// Plays an authored timeline, on command or whenever it is activated.
class TweenComponent : public Component, public ICustomValidation {
 public:
  DECLARE_TYPE(TweenComponent, Component);

  enum class AutoPlayMode { None, OnActivated };
  enum class Action {
    PlayForwards,
    PlayBackwards,
    ResumeForwards,
    ResumeBackwards,
    Resume,
    Stop,
    Reverse,
    Rewind,
    RewindWithEffectsForRelative,
    ApplyZeroState,
    ApplyMaxDurationState,
    StopAndRewind,
    StopAndResetToStart,
    StopAndResetToEnd,
  };

  /// Made at first use.
  TweenManager& manager();
  std::shared_ptr<TweenTimeline> timeline() { return _timeline.timeline(this); }
  SerializedTweenTimelineV2& serializedTimeline() { return _timeline; }
  TweenManager::Loop looping() const { return _looping; }

  void run(Action action);
  /// Forgets the timeline and the manager, without stopping that.
  void recreate();

  /// "Icon < Panel < Canvas".
  static std::string getSceneObjectPath(const SceneObject& object);
  std::string title() const { return getSceneObjectPath(Owner()); }
  CustomErrors Validate() const override { return _timeline.Validate(); }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  TweenTime _time = TweenTime::OnUpdate;
  TweenManager::Loop _looping;
  AutoPlayMode _autoPlayMode = AutoPlayMode::None;
  SerializedTweenTimelineV2 _timeline;

  TweenManagerPtr _manager;
};

}  // namespace library
