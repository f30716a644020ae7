#include "game/world/shell/states.h"

#include "engine/base/app_wide.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/audio/sound_manager2.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/shell/hospital_fader.h"
#include "game/world/shell/intro.h"
#include "library/async/future_tasks.h"
#include "services/ads/i_ads_manager.h"
#include "services/covers/splash_screen.h"
#include "services/defines.h"
#include "services/gui_elements/gui_elements_manager.h"
#include "services/remote_config/remote_config.h"

namespace game {
namespace {

using services::Fader;
using services::SplashScreen;
using Keys = std::span<const char* const>;

constexpr std::array kTitleElements{"MoreAppsIcon",       "GrownUpsIcon", "Sound",
                                    "IntroPrivacyPolicy", "Play",         "MoreAppsBanner"};
constexpr std::array kFloorChoiceElements{"Home", "Reload", "Levels"};
constexpr std::array kGameElements{"GameExit", "GameSelect", "GameUpDown"};

constexpr float kRemoteConfigPatience = 2;
constexpr float kNoiseVolume = 0.3f;

void SetHidden(const char* key, bool hidden) {
  services::GuiElementsManager::Instance()->SetElementStatus(key, "State", hidden);
}

void Hide(Keys keys) {
  for (const char* key : keys) SetHidden(key, true);
}

void Show(Keys keys) {
  for (const char* key : keys) SetHidden(key, false);
}

/// The menu's tune and birdsong. They last for the run, and only pause while the child is inside.
struct MenuLoops {
  static void Pause(bool paused) {
    const MenuLoops& loops = AppWide<MenuLoops>();
    loops.m_Music->Pause(paused);
    loops.m_Noise->Pause(paused);
  }

  AudioElementPtr m_Music =
      SoundManager2::Instance()->CreateAudioLoop(Sounds::kMenuMusic, SceneObject::Create("Music"));
  AudioElementPtr m_Noise = SoundManager2::Instance()->CreateAudioLoop(
      Sounds::kMenuNoise, SceneObject::Create("Noise"), {std::make_shared<AudioVolume>(kNoiseVolume)});
};

/// Has the atlas load the sprites of a scene or a floor ahead, such as "scenes/Intro", or the shared ones.
void LoadPicturesAhead(std::string_view place) {
  Atlas& atlas = AppWide<Atlas>();
  const int group = atlas.FindGroup(place);
  if (group >= 0) atlas.LoadAhead(group);
}

/// True once, when the scene has arrived. A load that failed throws its error.
bool TakeFinished(std::optional<Task<>>& load) {
  if (!load || !load->IsDone()) return false;
  std::exchange(load, std::nullopt)->Result();
  return true;
}

}  // namespace

DEFINE_TYPE(ScenePreloader) {}

void ScenePreloader::OnStart() {
  Engine::SetTargetFrameRate(kTargetFrameRate);
  EnterState<InitialState>("InitialState");
}

// The menu's pictures, and those that every screen shows, are loaded ahead while the splash covers the
// screen, so that the frame that first shows the menu need not wait for them.
void InitialState::Start() {
  for (const Keys keys : {Keys(kTitleElements), Keys(kFloorChoiceElements), Keys(kGameElements)}) Hide(keys);
  SplashScreen::Instance()->StartSplash();
  LoadPicturesAhead(Atlas::kSharedGroup);
  LoadPicturesAhead("scenes/Intro");
  LoadMenu(std::static_pointer_cast<InitialState>(shared_from_this()));
}

Task<> InitialState::LoadMenu(std::shared_ptr<InitialState> state) {
  const Task<Option<Unit>> wait =
      ToAsyncTask(services::RemoteConfig::instance().initialized(), kRemoteConfigPatience);
  const Option<Unit> fetched = co_await wait;
  if (!fetched)
    Log::Error(fmt::format("failed to fetch RemoteConfig data in time. timed out after {} seconds",
                           kRemoteConfigPatience));
  Log::Info("Starting intro scene.");
  state->m_Intro = Scenes::Load("Intro", LoadMode::Beside);
}

void InitialState::Update() {
  if (!TakeFinished(m_Intro)) return;
  SplashScreen::Instance()->FadeOutSplash();
  EnterState<IntroState>("IntroState from Update()");
}

void IntroState::Start() {
  for (const char* key : kTitleElements) {
    SetHidden(key, key == std::string_view("Sound") && !services::Defines::shouldShowSoundButtonInIntro);
  }
  Intro::Instance()->EnableIntro(true);
  MenuLoops::Pause(false);
}

void IntroState::Destroy() {
  Hide(kTitleElements);
}

void LevelSelectState::Start() {
  Fader::Instance()->FadeOut();
  Intro::Instance()->EnableIntro(true);
  MenuLoops::Pause(false);
  Show(kFloorChoiceElements);
}

// The title's pictures are on the menu's pages, which hold only what was drawn lately.
void LevelSelectState::OnBack() {
  LoadPicturesAhead("scenes/Intro");
  Hide(kFloorChoiceElements);
  Intro::Instance()->OnBack();
}

// The game's pictures and the floor's are loaded ahead while the screen fades to the wallpaper and the game
// loads.
void LevelSelectState::OnLevel(int id, FloorSide side) {
  LoadPicturesAhead("scenes/Game");
  LoadPicturesAhead(fmt::format("templates/floors/floor{}", id));
  MenuLoops::Pause(true);
  Hide(kFloorChoiceElements);
  HospitalFader::Cover([id, side] {
    EnterState<GameState>(fmt::format("GameState, id={}, side={}", id, EnumName(side)), id, side);
  });
}

void GameState::Start() {
  services::IAdsManager::Instance().value()->GameplayStart();
  MenuLoops::Pause(true);
  if (App::Instance()) {
    Log::Info("GameState OwnStart from Start().");
    OwnStart();
  } else {
    Log::Info("GameState loading game scene.");
    m_Operation = Scenes::Load("Game", LoadMode::Beside);
  }
}

void GameState::Update() {
  if (!TakeFinished(m_Operation)) return;
  Log::Info("GameState OwnStart from Update().");
  OwnStart();
}

void GameState::OwnStart() {
  Fader::Instance()->FadeOut();
  Intro::Instance()->EnableIntro(false);
  App& app = *App::Instance();
  app.EnableGame(true);
  app.m_Camera->FastElevatorSwitch(m_Id);
  app.m_Camera->SetFloorSide(m_FloorSide);
  app.ReactivateButtons();
  Show(kGameElements);
  if (app.xmasInit()) app.xmasInit().unsafeGet()->SpawnInitialGifts(m_Id);
}

void GameState::Destroy() {
  services::IAdsManager::Instance().value()->GamePlayStop();
  Log::Info("GameState Destroy().");
  Hide(kGameElements);
  if (App::Instance()) App::Instance()->EnableGame(false);
}

// The menu's pictures, and the shared ones that floors which do not show them let go, are loaded again while
// the screen fades to the wallpaper.
void GameState::OnBack() {
  Log::Info("GameState OnBack().");
  LoadPicturesAhead(Atlas::kSharedGroup);
  LoadPicturesAhead("scenes/Intro");
  App::Instance()->OnBack();
  Hide(kGameElements);
}

}  // namespace game
