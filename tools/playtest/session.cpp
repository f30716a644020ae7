/*
 * Runs the app frame by frame on the script's behalf. Start prepares the device, settings, seed,
 * calendar and listeners before the app itself, and Step then plays frames, checking the journal
 * after each. Finger calls update fingers_ and the input feed together, so the two agree on what
 * is down. Quit ends the run, and a later Start uses set_up as it then stands.
 */
#include "tools/playtest/session.h"

#include <ctime>

#include "app/start_up.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "engine/math/random.h"
#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "services/privacy_notice/intro_privacy.h"
#include "services/promo/promo_popup.h"
#include "tools/playtest/studio.h"

namespace playtest {

namespace {

// Processor time, not time on the clock, so waiting and other processes do not make a frame look
// slow.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

namespace {

Vec2i default_screen_size = app::Device().size;

}  // namespace

void Session::SetDefaultScreenSize(Vec2i size) {
  default_screen_size = size;
}

Session::Session() {
  set_up.device.size = default_screen_size;
  // Two levels down, so that whatever is written beside it stays in sight.
  set_up.device.data_folder = folder_.Path() / "home" / "data";
  std::filesystem::create_directories(set_up.device.data_folder);
  // An empty file, so that the settings of whoever runs the script play no part.
  set_up.device.settings_file = "/dev/null";
}

Session::~Session() {
  // Has to happen while the folder and the journal still exist, since the app's data and its
  // callbacks use them.
  Quit();
}

void Session::Start() {
  // The flag is set before anything else because Step, called at the end, calls Start again and
  // must find it running.
  if (std::exchange(running_, true)) return;
  app::Prepare(set_up.device);
  Settings::Override(set_up.settings);
  if (!set_up.first_launch) {
    Preferences::SetInt(services::IntroPrivacyPopup::WAS_SHOWN_KEY, 1);
    services::PromoPopup::CountShowing();
  }
  Random::Seed(set_up.seed);
  Calendar::Replace([start = set_up.date] {
    // The start date is copied, so a change to set_up.date waits for the next start. At 1.5
    // seconds on the clock, the calendar stands 1500 milliseconds past it.
    return start + std::chrono::milliseconds(std::llround(AppWide<Clocks>().real * 1000));
  });
  // A script that names an opener of its own, to see what happens when it fails, gets it run.
  const Node* links = set_up.settings.IsMap() ? set_up.settings.Find("links") : nullptr;
  const bool own_opener = links && links->IsMap() && links->Find("opener");
  Links::Intercept([this, own_opener](const std::string& url) {
    journal.Note(Journal::Kind::Link, url);
    if (own_opener) Links::OpenOnDesktop(url);
  });
  Audio::ClipStarted().Add(
      [this](const AudioClip& clip, const AudioSource&) { journal.Note(Journal::Kind::Sound, clip.Name()); });
  app::Start();
  Step();
}

void Session::Quit() {
  if (!std::exchange(running_, false)) return;
  // Otherwise a finger left down would make Press throw for the same id after the next start.
  fingers_.clear();
  app::Quit();
}

void Session::Step(int frames) {
  // Starting plays a frame of its own, so Step(3) on a stopped session plays four.
  Start();
  for (int frame = 0; frame < frames; ++frame) {
    PlayFrame();
    journal.RequireNoErrors();
  }
}

void Session::PlayFrame() {
  const double start = ThreadSeconds();
  play_frame ? play_frame() : PlayUnseenFrame();
  slowest_frame = std::max(slowest_frame, ThreadSeconds() - start);
}

void Session::PlayUnseenFrame() {
  Engine::Step();
  // The game copies what such a camera has drawn, so that cannot wait for a screenshot.
  if (std::ranges::any_of(Camera::All(), [](const Camera* camera) { return camera->target != nullptr; })) {
    // The first frame that needs this also sets up the studio.
    GetPainter().DrawTargets();
  }
}

void Session::Wait(float seconds) {
  Step(FramesIn(seconds));
}

void Session::Press(int id, Vec2 pixel, Handle<SceneObject> held, Vec2 grip) {
  if (fingers_.contains(id)) throw Failure("finger {} is down already", id);
  // Only the first finger of a touch turns the page; one that joins others already down does not.
  if (fingers_.empty()) journal.TurnPage();
  fingers_[id] = {pixel, held, grip};
  InputFeed::Press(id, pixel);
}

void Session::Move(int id, Vec2 pixel) {
  const Finger& finger = FingerDown(id);
  // The new value is complete before it replaces the entry that finger refers to, so held and grip
  // carry over.
  fingers_[id] = {pixel, finger.held, finger.grip};
  InputFeed::Move(id, pixel);
}

void Session::Release(int id) {
  // Called for its throw alone, before the feed hears of a finger that is not down.
  FingerDown(id);
  fingers_.erase(id);
  InputFeed::Release(id);
}

void Session::CancelTouches() {
  fingers_.clear();
  InputFeed::CancelAll();
}

const Finger& Session::FingerDown(int id) const {
  if (!fingers_.contains(id)) throw Failure("finger {} is not down", id);
  return fingers_.at(id);
}

std::vector<std::filesystem::path> Session::FilesOutsideData() const {
  std::vector<std::filesystem::path> strays;
  // The empty part adds a closing slash, so that "home/data2" does not pass for something inside
  // "home/data".
  const std::string inside = (set_up.device.data_folder / "").string();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
    if (!entry.is_directory() && !entry.path().string().starts_with(inside)) strays.push_back(entry.path());
  }
  return strays;
}

Painter& Session::GetPainter() {
  if (!studio_) studio_ = std::make_unique<Studio>();
  return studio_->painter;
}

Window& Session::GetWindow() {
  // Makes the studio if there is none yet.
  GetPainter();
  return studio_->window;
}

}  // namespace playtest
