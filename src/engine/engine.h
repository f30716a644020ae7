#pragma once

#include <functional>

#include "engine/data/event.h"
#include "engine/time/clock.h"

namespace engine {

/// The places in a frame where the engine's systems do their work, in the order in which they come.
enum class Stage {
  FrameStart,  ///< The clocks have just advanced: collect what arrived from outside.
  Input,
  Contacts,   ///< In each fixed step, after `OnFixedStep`.
  Animation,  ///< After `OnFrame`, routines and delayed calls.
  Effects,    ///< After `OnLateFrame`, when all poses are final: particles, trails, sound.
  Layout,
  Draw,
  FrameEnd,  ///< Just ahead of destruction.
};

/// The frame loop and the app's life-cycle events. `ResetAppWide` ends the app.
namespace Engine {

/// Runs one frame that stands for `elapsed` seconds.
void Step(double elapsed = Clocks::kFrameTime);

/// Has `work` run in every frame from now on. An app-wide system calls this from its constructor and may
/// capture itself.
void At(Stage stage, std::function<void()> work);

// The platform reports these. The components hear of a change first, then the listeners below.
void SetPaused(bool paused);
void SetFocused(bool focused);
void AnnounceQuit();

Event<bool>& PauseChanged();
Event<bool>& FocusChanged();
Event<>& Quitting();

bool IsPaused();
/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

/// How many frames a second the main loop aims for; `Clocks::kFrameRate` until the app says otherwise.
int TargetFrameRate();
/// Takes effect from the next frame. At least 1.
void SetTargetFrameRate(int frames_per_second);

/// False while content is only being inspected or previewed.
bool IsPlaying();
void SetPlaying(bool playing);

}  // namespace Engine
}  // namespace engine
