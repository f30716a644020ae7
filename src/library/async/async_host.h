#pragma once

#include "engine/scene/component.h"
#include "library/reactive/rx_ref.h"

namespace library {

/// The component that hosts routines which belong to no other, and turns the frame loop and the app's life
/// cycle into streams.
class ASyncHelperBehaviour : public Component {
 public:
  DECLARE_TYPE(ASyncHelperBehaviour, Component);

  IRxObservable2<bool> onPause() const { return on_pause_; }
  IRxObservable2<Unit> onQuit() const { return on_quit_; }
  IRxObservable2<Unit> onUpdate() const { return on_update_; }
  IRxObservable2<Unit> onLateUpdate() const { return on_late_update_; }
  IRxVal<bool> hasFocus() const { return has_focus_; }

  ASyncHelperBehaviour();
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;

 private:
  Subject2<bool> on_pause_;
  Subject2<Unit> on_quit_;
  Subject2<Unit> on_update_;
  Subject2<Unit> on_late_update_;
  RxRef<bool> has_focus_;
};

/// Gives an object something for routines to run on.
class ASyncHelperBehaviourEmpty : public Component {
 public:
  DECLARE_TYPE(ASyncHelperBehaviourEmpty, Component);
};

namespace ASync {

/// The app's host. It is made at first use and kept across scene loads; if it is destroyed, the next use
/// makes another, with new streams.
Handle<ASyncHelperBehaviour> behaviour();

IRxObservable2<bool> onAppPause();
IRxObservable2<Unit> onAppQuit();
IRxObservable2<Unit> onUpdate();
IRxObservable2<Unit> onLateUpdate();
IRxVal<bool> hasFocus();

}  // namespace ASync

/// Where a routine is to run: on a component, on an object or, failing those, on the app's host.
class RoutineHost {
 public:
  RoutineHost() = default;
  template <std::convertible_to<Handle<Component>> T>
  RoutineHost(const T& component) : component_(component) {}
  template <std::convertible_to<Handle<SceneObject>> T>
  requires(!std::convertible_to<T, Handle<Component>>) RoutineHost(const T& object)
      : component_(Handle<SceneObject>(object)->GetOrAddComponent<ASyncHelperBehaviourEmpty>()) {}

  Component& Get() const;

 private:
  Handle<Component> component_;
};

}  // namespace library
