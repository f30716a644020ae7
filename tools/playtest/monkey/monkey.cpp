#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/objects/ordered_object.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/game/scrolling.h"
#include "tools/playtest/monkey/bins.h"
#include "tools/playtest/monkey/errand.h"
#include "tools/playtest/monkey/inspection.h"
#include "tools/playtest/monkey/paw.h"
#include "tools/playtest/names.h"
#include "tools/playtest/script.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

constexpr int kMostPaws = 5;
constexpr int kSecondsToSettle = 12;
/// The finger that works the screen's buttons while the paws are busy.
constexpr int kSpareFinger = kMostPaws + 1;

/// Plays in bouts of wild touching, and after each lets the world come to rest and inspects it.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : dice_(seed) {
    session_.set_up.seed = seed;
    session_.finger = kSpareFinger;
  }

  void Play(float minutes) {
    EnterAnywhere();
    reach_.SurveyHospital();
    while (Time::Now() < minutes * 60) {
      if (dice_.OneIn(25)) Reset();
      dice_.OneIn(4) ? GoToABin() : SwipeTo(session_, dice_.Fraction() * 56);
      Bout();
      // The ride may end in an ad, which the way back into play sees to.
      if (dice_.OneIn(8)) RunErrand(session_, dice_, reach_);
      GetBackToPlay();
      Inspect();
    }
  }

  void Photograph(const std::filesystem::path& file) {
    SavePicture(session_.GetPainter().Screenshot(), file);
  }
  const Reach& Reached() const { return reach_; }

 private:
  void EnterAnywhere() {
    Enter(session_, dice_.Between(0, 3), dice_.OneIn(2) ? game::FloorSide::Left : game::FloorSide::Right);
  }

  /// Rides to a bin, the food machine or the recycling bin, so that things can be thrown in.
  void GoToABin() {
    std::vector<Handle<SceneObject>> bins;
    for (const auto& prop : Scenes::FindComponents<game::OrderedObject>(Inactive::Include)) {
      if (IsBin(prop->Owner()) && prop->m_Floor() >= 0) bins.emplace_back(prop->Owner());
    }
    const Handle<SceneObject> bin = dice_.Among(bins);
    if (!bin) return;
    if (const int floor = bin->GetComponent<game::OrderedObject>()->m_Floor();
        floor != game::App::Instance()->m_Camera->m_CurrentFloor) {
      Enter(session_, floor, dice_.OneIn(2) ? game::FloorSide::Left : game::FloorSide::Right);
    }
    SwipeTo(session_, bin->Position().x);
  }

  void Bout() {
    std::vector<Paw> paws;
    paws.reserve(kMostPaws);
    for (int id = dice_.Between(1, kMostPaws); id > 0; --id)
      paws.emplace_back(session_, dice_, reach_, paws, id);
    for (int frames = dice_.Between(300, 900); frames > 0; --frames) {
      for (Paw& paw : paws) paw.Act();
      if (dice_.OneIn(500)) Interrupt();
      session_.Step();
    }
    for (const auto& [id, finger] : std::map(session_.Fingers())) session_.Release(id);
    session_.Step();
  }

  void Interrupt() {
    constexpr std::array kButtons{"GUI/Up/Up[1]",     "GUI/Down/Down[1]",     "GUI/Up/Up[1]",
                                  "GUI/Down/Down[1]", "GUI/Selection/Button", "GUI/Selection/Button",
                                  "GUI/Home"};
    constexpr std::array kLines{"resize 1024x768", "resize 1280x720", "resize 1680x720", "minimise 30",
                                "back"};
    if (dice_.OneIn(4)) return PlayLine(session_, dice_.Among(kLines));
    TapIfOffered(dice_.Among(kButtons));
  }

  bool IsOffered(std::string_view button) {
    try {
      return AimAt(TheOneNamed(session_, button)).pixel.has_value();
    } catch (const Failure&) {
      return false;
    }
  }

  bool TapIfOffered(std::string_view button) {
    const bool offered = IsOffered(button);
    if (offered) PlayLine(session_, fmt::format("tap {}", button));
    return offered;
  }

  /// The paws may have opened a dialog, ridden into an ad or gone home.
  void GetBackToPlay() {
    for (int attempt = 0; attempt < 10; ++attempt) {
      session_.Wait(3);
      if (IsOffered("GUI/Home") || IsOffered("GUI/Selection/Button")) return;
      if (IsOffered("Play") || IsOffered("Levels/Left0")) return EnterAnywhere();
      // A chance swipe can open the console's PIN pad, which only its Cancel button closes.
      if (!TapIfOffered("Close") && !TapIfOffered("CloseAd") && !TapIfOffered("Cancel"))
        PlayLine(session_, "back");
    }
    throw Failure("there is no way back into the hospital");
  }

  void Inspect() {
    for (int second = 0; const auto fault = FindUnsettled(); ++second) {
      if (second == kSecondsToSettle) throw Failure("{}", *fault);
      session_.Wait(1);
    }
    if (dice_.OneIn(4)) session_.GetPainter().DrawFrame();
  }

  void Reset() {
    if (!TapIfOffered("GUI/Home")) return;
    for (const char* line : {"wait until touchable Reload", "wait until not exists FaderHospital",
                             "tap Reload", "wait 1", "tap CleanDialogDefault/Yes", "wait 1"}) {
      PlayLine(session_, line);
    }
    EnterAnywhere();
  }

  Session session_;
  Dice dice_;
  Reach reach_;
};

void RunMonkey(Words& words) {
  const int seed = ToInt(words.NumberAfter("--seed", 1));
  const float minutes = words.NumberAfter("--minutes", 1);
  words.RequireEnd();
  Monkey monkey(seed);
  try {
    monkey.Play(minutes);
  } catch (const std::exception& failure) {
    // Whatever went wrong, in the app or in the monkey, the seed replays it.
    monkey.Photograph(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots" /
                      fmt::format("monkey-{}.png", seed));
    throw Failure("seed {}, after {:.2f} s: {}", seed, Time::Now(), failure.what());
  }
  fmt::print("{}", monkey.Reached().Report());
}

const Rows<Command> kCommands{{"monkey", RunMonkey}};

}  // namespace
}  // namespace playtest
