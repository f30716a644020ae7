/*
 * Takes the program from its arguments to its exit status. Run brings the app up in order, hands
 * over to RunFrames until the window or the engine asks to stop, and then takes the app apart; an
 * exception on the way ends in main as a message and a failure status.
 */
#include <thread>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/start_up.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/product.h"
#include "engine/platform/window.h"
#include "engine/render/painter.h"

namespace app {
namespace {

using namespace engine;

void RunFrames(Window& window, Painter& painter) {
  FramePacer pacer(FramePacer::Clock::now());
  while (!window.CloseRequested() && !Engine::IsQuitRequested()) {
    const FramePacer::Frame frame = pacer.Next(FramePacer::Clock::now());
    std::this_thread::sleep_until(frame.begins);

    window.PollEvents();
    Engine::SetFocused(window.HasFocus());
    Engine::SetPaused(window.IsMinimised());
    if (Engine::IsPaused()) {
      window.WaitWhileMinimised();
      // Goes back to the loop's condition, so a request to close is seen before another frame is
      // stepped or drawn.
      continue;
    }
    Engine::Step(frame.seconds);
    painter.ShowFrame(window);
  }
}

void Run(const Device& device) {
  Prepare(device);
  Window window({.title = Product::Name(), .size = device.size, .fullscreen = device.fullscreen});
  Painter painter;
  Audio::OpenSpeaker();
  Start();
  RunFrames(window, painter);
  // Runs while the window and painter still exist, as they are destroyed only when this function
  // returns.
  Quit();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  const auto parsed = app::ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    app::Run(std::get<app::Device>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot run. {}\n", engine::Product::Name(), error.what());
    return EXIT_FAILURE;
  }
}
