#include "tools/playtest/session.h"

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

Session::Session() {
  set_up.device.data_folder = folder_.Path();
  // An empty file, so that the settings of whoever runs the script play no part.
  set_up.device.settings_file = "/dev/null";
}

Session::~Session() {
  Quit();
}

void Session::Start() {
  if (std::exchange(running_, true)) return;
  app::Prepare(set_up.device);
  Settings::Override(set_up.settings);
  if (!set_up.first_launch) {
    Preferences::SetInt(services::IntroPrivacyPopup::WAS_SHOWN_KEY, 1);
    services::PromoPopup::CountShowing();
  }
  Random::Seed(set_up.seed);
  Calendar::Replace([start = set_up.date] {
    return start + std::chrono::milliseconds(std::llround(AppWide<Clocks>().real * 1000));
  });
  Links::Intercept([this](const std::string& url) { journal.Note(Journal::Kind::Link, url); });
  Audio::ClipStarted().Add(
      [this](const AudioClip& clip, const AudioSource&) { journal.Note(Journal::Kind::Sound, clip.Name()); });
  app::Start();
  Step();
}

void Session::Quit() {
  if (!std::exchange(running_, false)) return;
  fingers_.clear();
  app::Quit();
}

void Session::Step(int frames) {
  Start();
  for (int frame = 0; frame < frames; ++frame) {
    play_frame ? play_frame() : PlayUnseenFrame();
    journal.RequireNoErrors();
  }
}

void Session::PlayUnseenFrame() {
  Engine::Step();
  // The game copies what such a camera has drawn, so that cannot wait for a screenshot.
  if (std::ranges::any_of(Camera::All(), [](const Camera* camera) { return camera->target != nullptr; })) {
    GetPainter().DrawTargets();
  }
}

void Session::Wait(float seconds) {
  Step(FramesIn(seconds));
}

void Session::Press(int id, Vec2 pixel, Handle<SceneObject> held) {
  if (fingers_.contains(id)) throw Failure("finger {} is down already", id);
  if (fingers_.empty()) journal.TurnPage();
  fingers_[id] = {pixel, held};
  InputFeed::Press(id, pixel);
}

void Session::Move(int id, Vec2 pixel) {
  fingers_[id] = {pixel, FingerDown(id).held};
  InputFeed::Move(id, pixel);
}

void Session::Release(int id) {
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

Painter& Session::GetPainter() {
  if (!studio_) studio_ = std::make_unique<Studio>();
  return studio_->painter;
}

}  // namespace playtest
