#pragma once

#include "app/device.h"
#include "engine/platform/calendar.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/component.h"
#include "tools/playtest/journal.h"
#include "tools/playtest/words.h"

namespace engine {
class Painter;
class Window;
}  // namespace engine

namespace promo_server {
class PromoServer;
}

namespace playtest {

struct Studio;

/// A finger that is down.
struct Finger {
  /// In pixels.
  Vec2 position;
  /// The thing in the world that it was put on by name, or beside it.
  Handle<SceneObject> held;
  /// Where on the held thing it was put, from the thing's position, in world units.
  Vec2 grip;
};

/// The real app on a make-believe device: a virtual clock, a private data folder, no display and no browser.
/// Time passes only when it is told to.
class Session {
 public:
  Session();
  ~Session();

  /// What the app finds when it next starts.
  struct SetUp {
    app::Device device{.language = DeviceLanguage::English};
    Node settings;
    uint64_t seed = 1;
    /// Otherwise the privacy notice and the promo popup count as seen.
    bool first_launch = false;
    Calendar::TimePoint date =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
  };

  /// The window of every session made from now on, unless its script resizes it.
  static void SetDefaultScreenSize(Vec2i size);

  bool IsRunning() const { return running_; }
  /// Starts the app, unless it is running, and plays its first frame.
  void Start();
  /// Ends the app. Its files stay for the next start.
  void Quit();

  /// These start the app if need be, and throw a `Failure` as soon as it logs an error.
  void Step(int frames = 1);
  void Wait(float seconds);

  // Each of these takes effect in the next frame.
  void Press(int id, Vec2 pixel, Handle<SceneObject> held = {}, Vec2 grip = {});
  void Move(int id, Vec2 pixel);
  void Release(int id);
  void CancelTouches();
  /// Throws a `Failure` if that finger is not down.
  const Finger& FingerDown(int id) const;
  const std::map<int, Finger>& Fingers() const { return fingers_; }

  /// Drawing is set up at the first call: most scripts never need it.
  Painter& GetPainter();
  /// The headless window that the painter draws into.
  Window& GetWindow();

  SetUp set_up;
  /// If set, this plays each frame in place of the session's own way, which draws only what the game reads
  /// back.
  std::function<void()> play_frame;
  Journal journal;
  /// The studio's server, while the script has one up.
  std::shared_ptr<promo_server::PromoServer> server;
  /// The objects that the script has given names of its own.
  std::map<std::string, Handle<SceneObject>, std::less<>> nicknames;
  /// The finger that the verbs use.
  int finger = 1;
  /// A screenshot's name and ".png" are appended to this.
  std::filesystem::path screenshot_prefix;
  /// The most processor time that this thread spent on one frame, in seconds.
  double slowest_frame = 0;

  /// The files that the app has written beside its data folder, rather than into it.
  std::vector<std::filesystem::path> FilesOutsideData() const;

 private:
  void PlayFrame();
  void PlayUnseenFrame();

  TemporaryFolder folder_;
  std::unique_ptr<Studio> studio_;
  std::map<int, Finger> fingers_;
  bool running_ = false;
};

/// The frames that make up `seconds`.
inline int FramesIn(float seconds) {
  return RoundToInt(seconds / static_cast<float>(Clocks::kFrameTime));
}

}  // namespace playtest
