/*
 * Drives the app frame by frame: `Step` advances the clocks, polls the outside world, then runs
 * stages, component callbacks and waiting routines in a fixed order. Systems add their work with
 * `At`, and within a stage it runs in the order in which it was added. Changes of pause and focus
 * arrive between those calls through setters that pass them on. The work lists, events and flags
 * share one app-wide `State`.
 */
#include "engine/engine.h"

#include <algorithm>
#include <deque>

#include "engine/input/input_feed.h"
#include "engine/platform/http.h"
#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stagehand.h"
#include "engine/time/scheduler.h"

namespace engine::Engine {
namespace {

struct State {
  // Indexed by the value of `Stage`, so `FrameEnd` must stay the last enumerator. A deque keeps
  // its elements in place when one is appended, so work may call `At` while it runs.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Stage::FrameEnd) + 1> work;
  Event<bool> pause_changed, focus_changed;
  Event<> quitting;
  bool paused = false, focused = true, playing = true, quit_requested = false;
  int target_frame_rate = Clocks::kFrameRate;
};

// Whatever a step activates is started before the next step sees it.

void Run(Stage stage) {
  AppWide<Dispatcher>().StartNewcomers();
  const auto& work = AppWide<State>().work[static_cast<size_t>(stage)];
  // The size is read anew each time, so work added to this very stage still runs in the same
  // frame.
  for (size_t i = 0; i < work.size(); ++i) Guarded(work[i]);
}

void Run(Dispatcher::Callback callback) {
  AppWide<Dispatcher>().StartNewcomers();
  AppWide<Dispatcher>().Run(callback);
}

void Run(WaitPoint point) {
  AppWide<Dispatcher>().StartNewcomers();
  AppWide<Scheduler>().Run(point);
}

template <class Tell>
void TellActiveComponents(const Tell& tell) {
  // Each handle is tested just before its call, since an earlier component's reaction may have
  // destroyed a later one.
  for (const Handle<Component>& component : Scenes::FindComponents<Component>()) {
    if (component && component->IsCreated()) Guarded([&] { tell(*component); });
  }
}

}  // namespace

void Step(double elapsed) {
  Clocks& clocks = AppWide<Clocks>();
  clocks.BeginFrame(elapsed);
  Http::Poll();
  Links::Poll();
  InputFeed::BeginFrame();
  Run(Stage::FrameStart);
  Run(WaitPoint::FrameStart);
  Run(Stage::Input);
  // Starts what the Input stage activated ahead of the first `TakeFixedStep`, not after it.
  AppWide<Dispatcher>().StartNewcomers();
  // Runs as often as the clocks grant a step, perhaps not at all in a given frame.
  while (clocks.TakeFixedStep()) {
    Run(Dispatcher::Callback::FixedStep);
    Run(Stage::Contacts);
    Run(WaitPoint::FixedStep);
  }
  Run(Dispatcher::Callback::Frame);
  Run(WaitPoint::Frame);
  Run(Stage::Animation);
  Run(Dispatcher::Callback::LateFrame);
  Run(Stage::Effects);
  Run(Stage::Layout);
  Run(Stage::Draw);
  Run(WaitPoint::EndOfFrame);
  Run(Stage::FrameEnd);
  AppWide<Stagehand>().EndFrame();
}

void At(Stage stage, std::function<void()> work) {
  AppWide<State>().work[static_cast<size_t>(stage)].push_back(std::move(work));
}

void SetPaused(bool paused) {
  // `exchange` stores the new value and returns the old, so a repeated report ends here, and
  // `IsPaused` already gives the new state to those who are told.
  if (std::exchange(AppWide<State>().paused, paused) == paused) return;
  TellActiveComponents([paused](Component& component) { component.OnAppPause(paused); });
  PauseChanged().Invoke(paused);
  // Comes last, so that preferences changed by the components and listeners in response are saved
  // too.
  if (paused) Preferences::Save();
}

void SetFocused(bool focused) {
  if (std::exchange(AppWide<State>().focused, focused) == focused) return;
  TellActiveComponents([focused](Component& component) { component.OnAppFocus(focused); });
  FocusChanged().Invoke(focused);
}

void AnnounceQuit() {
  TellActiveComponents([](Component& component) { component.OnAppQuit(); });
  Quitting().Invoke();
  Preferences::Save();
}

Event<bool>& PauseChanged() {
  return AppWide<State>().pause_changed;
}
Event<bool>& FocusChanged() {
  return AppWide<State>().focus_changed;
}
Event<>& Quitting() {
  return AppWide<State>().quitting;
}

bool IsPaused() {
  return AppWide<State>().paused;
}
// Only sets a flag; the current frame runs to its end.
void RequestQuit() {
  AppWide<State>().quit_requested = true;
}
bool IsQuitRequested() {
  return AppWide<State>().quit_requested;
}

int TargetFrameRate() {
  return AppWide<State>().target_frame_rate;
}
void SetTargetFrameRate(int frames_per_second) {
  // Both 0 and -5 become 1, so the rate can be divided by.
  AppWide<State>().target_frame_rate = std::max(frames_per_second, 1);
}

bool IsPlaying() {
  return AppWide<State>().playing;
}
void SetPlaying(bool playing) {
  AppWide<State>().playing = playing;
}

}  // namespace engine::Engine
