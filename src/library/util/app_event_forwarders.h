#pragma once

#include "engine/data/event.h"
#include "engine/scene/component.h"
#include "library/functional/subject.h"

namespace library {

/// The app's focus changes, as a stream.
class AppFocusForwarder : public Component {
 public:
  DECLARE_TYPE(AppFocusForwarder, Component);

  const IRxObservable<bool>& onApplicationFocusChanged() const { return _onApplicationFocusChanged; }
  void OnAppFocus(bool focused) override { _onApplicationFocusChanged.Push(focused); }

 private:
  Subject<bool> _onApplicationFocusChanged;
};

/// The app's pauses (true) and resumptions (false), as a stream.
class AppPauseForwarder : public Component {
 public:
  DECLARE_TYPE(AppPauseForwarder, Component);

  const IRxObservable<bool>& onApplicationPauseChanged() const { return _onApplicationPauseChanged; }
  void OnAppPause(bool paused) override { _onApplicationPauseChanged.Push(paused); }

 private:
  Subject<bool> _onApplicationPauseChanged;
};

/// The app's end, as an event.
class AppQuitForwarder : public Component {
 public:
  DECLARE_TYPE(AppQuitForwarder, Component);

  void OnAppQuit() override { onApplicationQuit.Invoke(); }

  Event<> onApplicationQuit;
};

}  // namespace library
