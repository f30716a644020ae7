#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "app/device.h"
#include "engine/base/app_wide.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/time/thread_clock.h"
#include "game/world/objects/gravity_object.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/bench.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/on_view.h"
#include "tools/playtest/resident_memory.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFloors = 4;
constexpr int kDraggingFingers = 5;
constexpr int kFramesPerFloor = 400;
/// Long enough for the screen's animations to have shown all they show at rest.
constexpr float kSettling = 2;
/// For how long a screen at rest is counted.
constexpr int kFramesAtRest = 100;

struct Frame {
  double logic_ms, whole_ms;
  /// Waiting for the pixels of sprites drawn before they were loaded.
  double waited_ms;
  int draw_calls;
  bool game_loaded;
  double layers, share_redrawn;
};

double Percentile(const std::vector<Frame>& frames, double Frame::*figure, double share) {
  std::vector<double> values;
  values.reserve(frames.size());
  for (const Frame& frame : frames) values.push_back(frame.*figure);
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// By the kernel's record, so that the loading of libraries counts too.
double MillisecondsSinceProcessStart() {
  constexpr int kStartTimeField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) status >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = ParseNumber<double>(field).value() / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started) * 1000;
}

/// The processor time of all the threads of the process, the graphics driver's included.
double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Plays through all floors with every frame drawn, and keeps the worst of each figure.
class Bench {
 public:
  Bench(Vec2i screen, RestStop at_rest) : at_rest_(std::move(at_rest)) {
    session_.set_up.device.size = screen;
    Screen::SetSize(screen);
  }

  Node Run() {
    session_.play_frame = [this] { PlayTimedFrame(); };
    session_.GetPainter();
    while (!session_.IsRunning() || !Scenes::Find("Intro")) session_.Step();
    Note("menu_ms", MillisecondsSinceProcessStart());
    session_.Wait(kSettling);
    Note("resident_mib_menu", ResidentMebibytes());
    PlayLine(session_, "wait until not active Splash");
    NoteRest("menu");
    PlayLine(session_, "wait until touchable Play");
    PlayLine(session_, "tap Play");
    PlayLine(session_, "wait until touchable Levels/Left0");
    NoteRest("floor_picker");
    EnterFirstFloor();
    for (int floor = 0; floor < kFloors; ++floor) {
      if (floor > 0) RideUp();
      PanAndDrag();
      NoteRest(fmt::format("floor_{}", floor));
    }
    session_.Wait(kSettling);
    Note("resident_mib_floors", ResidentMebibytes());
    Note("peak_rss_mib", PeakMebibytes());
    ShowAd();
    return WriteValue(worst_);
  }

 private:
  /// The logic is timed by the processor time of this thread, which other programs on a busy machine do not
  /// stretch as they stretch the wall clock's.
  void PlayTimedFrame() {
    Painter& painter = session_.GetPainter();
    const Atlas& atlas = AppWide<Atlas>();
    const auto waited = atlas.WaitsSoFar().waited;
    const auto start = Clock::now();
    const auto logic_start = ThreadClock::now();
    Engine::Step();
    const auto stepping = ThreadClock::now() - logic_start;
    painter.ShowFrame(session_.GetWindow());
    painter.Finish();
    frames_.push_back({Milliseconds(stepping + painter.ComposingTime()).count(),
                       Milliseconds(Clock::now() - start).count(),
                       Milliseconds(atlas.WaitsSoFar().waited - waited).count(), painter.DrawCalls(),
                       Scenes::Find("Game") != nullptr, painter.LayersDrawn(), painter.ShareRedrawn()});
  }

  /// How many pixels a frame draws, as full screens, once the screen has come to rest.
  void NoteRest(const std::string& screen) {
    Painter& painter = session_.GetPainter();
    session_.Wait(kSettling);
    if (at_rest_) return at_rest_(session_, screen);
    const double cpu_start = ProcessMilliseconds();
    session_.Step(kFramesAtRest);
    Note("rest_cpu_ms_" + screen, (ProcessMilliseconds() - cpu_start) / kFramesAtRest);
    painter.counts_pixels = true;
    frames_.clear();
    session_.Step(kFramesAtRest);
    painter.counts_pixels = false;
    double layers = 0, share = 0;
    for (const Frame& frame : frames_) {
      layers += frame.layers / kFramesAtRest;
      share += frame.share_redrawn / kFramesAtRest;
    }
    Note("rest_layers_" + screen, layers);
    Note("rest_redrawn_" + screen, share);
  }

  void Note(const std::string& key, double value) {
    worst_[key] = std::max(worst_[key], std::round(value * 100) / 100);
  }

  /// Counts the frame that loads the scene and the next, which starts its objects and shows them.
  void EnterFirstFloor() {
    Enter(session_, 0, game::FloorSide::Left);
    const auto loading = std::ranges::find_if(frames_, &Frame::game_loaded);
    Note("enter_floor_ms", loading[0].whole_ms + loading[1].whole_ms);
  }

  void RideUp() {
    frames_.clear();
    PlayLine(session_, "tap GUI/Up/Up[1]");
    session_.Wait(3.5f);
    Note("ride_worst_frame_ms", Percentile(frames_, &Frame::whole_ms, 1));
    NoteRideWaits();
  }

  /// All that the frames since the ride began waited for the pixels of sprites drawn before they were loaded.
  void NoteRideWaits() {
    double waited = 0;
    for (const Frame& frame : frames_) waited += frame.waited_ms;
    Note("ride_waited_ms", waited);
  }

  /// The fifth ride shows the studio's own ad, as shipped: counts the frame that first draws it, and the
  /// memory while it shows.
  void ShowAd() {
    frames_.clear();
    PlayLine(session_, "tap Down/Down");
    session_.Wait(3.5f);
    NoteRideWaits();
    frames_.clear();
    PlayLine(session_, "tap GUI/Up/Up[1]");
    PlayLine(session_, "wait until active ImagePanel");
    Note("ad_frame_ms", frames_.back().whole_ms);
    Note("ad_frame_waited_ms", frames_.back().waited_ms);
    session_.Wait(1);
    Note("resident_mib_ad", ResidentMebibytes());
    session_.Wait(2.5f);
    NoteRideWaits();
  }

  void PickUpThings() {
    for (const Handle<SceneObject>& thing : OnViewWith<game::GravityObject>()) {
      const int fingers = static_cast<int>(session_.Fingers().size());
      const std::optional<Vec2> pixel =
          fingers < kDraggingFingers && thing ? AimAt(*thing).pixel : std::nullopt;
      if (!pixel) continue;
      session_.Press(fingers + 1, *pixel);
      session_.Step();
    }
  }

  /// The carried things circle in the middle of the screen while a further finger swings the camera to and
  /// fro.
  void PanAndDrag() {
    constexpr int kCameraFinger = 0;
    const Vec2 screen = Screen::Size();
    PickUpThings();
    session_.Press(kCameraFinger, screen * Vec2(0.5f, 0.98f));
    session_.Step();
    frames_.clear();
    for (int frame = 0; frame < kFramesPerFloor; ++frame) {
      for (const auto& [id, finger] : std::map(session_.Fingers())) {
        const float turn = static_cast<float>(frame) / 20 + static_cast<float>(id) * 1.25f;
        const Vec2 place = id == kCameraFinger ? Vec2(0.5f + 0.35f * std::sin(turn), 0.98f)
                                               : 0.5f + Vec2(std::cos(turn), std::sin(turn)) / 5.f;
        session_.Move(id, screen * place);
      }
      session_.Step();
    }
    Note("logic_ms_median", Percentile(frames_, &Frame::logic_ms, 0.5));
    Note("frame_ms_p99", Percentile(frames_, &Frame::whole_ms, 0.99));
    Note("draw_calls", std::ranges::max(frames_, {}, &Frame::draw_calls).draw_calls);
    session_.CancelTouches();
    session_.Wait(1);
  }

  RestStop at_rest_;
  Session session_;
  std::vector<Frame> frames_;
  std::map<std::string, double> worst_;
};

void RunBench(Words& arguments) {
  const Vec2i screen = AcceptScreenSize(arguments);
  arguments.RequireEnd();
  fmt::print("{}\n", WriteJson(PlayBench(screen), {.indent = 2}));
}

const Rows<Command> kCommands{{"bench", RunBench}};

}  // namespace

Vec2i AcceptScreenSize(Words& arguments) {
  if (!arguments.Accept("--size")) return app::Device().size;
  const std::string size = arguments.Next("a size such as 1280x720");
  const Vec2i screen = app::ParseScreenSize(size).value_or(Vec2i());
  if (screen == Vec2i()) throw Failure("{} is not a size such as 1280x720", size);
  return screen;
}

Node PlayBench(Vec2i screen, RestStop at_rest) {
  return Bench(screen, std::move(at_rest)).Run();
}
}  // namespace playtest
