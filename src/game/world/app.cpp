/*
 * Starts the world's services and connects the screen's buttons to them. OnCreate() initialises
 * the services and, if remote configuration asks for it, the gift event; OnStart() then makes the
 * buttons swell when pressed. The camera holds the current floor, so rides, arrows and gifts all
 * ask it and no copy is kept here. Leaving goes through the fader, whose callback shuts the floor
 * down before the state changes.
 */
#include "game/world/app.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/gui/canvas.h"
#include "engine/gui/event_trigger.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/scene/scenes.h"
#include "game/world/camera/camera_controll.h"
#include "game/world/characters/bubbles_controller.h"
#include "game/world/characters/char_repositioning.h"
#include "game/world/characters/clothes_manager.h"
#include "game/world/gravity/gravity_manager.h"
#include "game/world/gravity/zorder.h"
#include "game/world/input/input_process.h"
#include "game/world/objects/gravity_object.h"
#include "game/world/scenery/particles.h"
#include "game/world/shell/hospital_fader.h"
#include "game/world/shell/states.h"
#include "game/world/shortcuts.h"
#include "game/world/strip/char_selection_refactor.h"
#include "game/world/tweens/pose_tweens.h"
#include "library/functional/log.h"
#include "services/gui_elements/sliding_docks.h"
#include "services/remote_config/remote_config.h"

namespace game {
namespace {

// Floors count from 0, so there are four.
constexpr int kTopFloor = 3;
constexpr float kPressedButtonScale = 1.2f;
constexpr char kHomeButton[] = "GUI/H/h/Home";
constexpr char kDownButton[] = "GUI/UD/ud/Down/Down";
constexpr char kUpButton[] = "GUI/UD/ud/Up/Up";
constexpr char kSelectionButton[] = "GUI/S/s/Selection/Button";
constexpr std::array kCornerButtons{kHomeButton, kSelectionButton, kUpButton, kDownButton};

}  // namespace

DEFINE_TYPE(App) {
  FIELD(m_Zorder);
  FIELD(m_Camera);
  FIELD(m_Inputs);
  FIELD(m_Gravity);
  FIELD(m_Particles);
  FIELD(m_Clothes);
  FIELD(m_BubblesController);
  FIELD(m_CharRepositioning);
  FIELD(m_CharSelectionR);
  FIELD(m_GameRoot);
  FIELD(_xmasGiftsEvent);
  OPERATION(LowerFloor);
  OPERATION(UpperFloor);
  OPERATION(LoadMenu);
}

void App::OnCreate() {
  Base::OnCreate();
  Engine::SetTargetFrameRate(kTargetFrameRate);
  Log::Info("App: Initialization started.");
  m_Zorder->Init();
  m_Camera->Init();
  m_Inputs->Init();
  m_Clothes->Init();
  m_Gravity->Init();
  Log::Info("App: Initialization complete.");
  // Comes after the camera's Init(), since the event is built from the camera and its floor
  // objects.
  InitXmasEvent();
}

void App::InitXmasEvent() {
  // With any other value xmas_init_ stays empty and no floor listener is added.
  if (services::RemoteConfig::instance().string_().GetUnreliable(SPECIAL_EVENT_KEY) != "xmas") return;
  const auto event = std::make_shared<XmasGiftsEvent::Init>(*_xmasGiftsEvent, *m_Camera->m_Camera,
                                                            m_Camera->m_FloorObjects, &App::OnGiftSpawned);
  xmas_init_ = Some(event);
  // The listener holds a shared pointer, which keeps the event alive, and asks for the floor when
  // it is called, not now.
  m_Camera->on_floor_change.Add(this, [this, event] { event->FloorChanged(GetCurrentFloor()); });
}

void App::OnGiftSpawned(SceneObject& gift, Vec3 position, int floor) {
  CreateParticle(ParticleType::GiftOpen, position);
  GravityObject& box = *gift.GetComponent<GravityObject>();
  // The floor is set before ManualInit(), so the box already has it while initialising.
  box.SetFloor(floor);
  box.ManualInit();
  // Works once: the first press narrows the box's mask to the ground layer and removes its events,
  // this one among them.
  const auto first_press = [&box] {
    box.m_Mask = LayerMask::Of(GravityObject::kGroundLayer);
    box.RemoveAllEvents();
  };
  box.AddEvent(ActionType::Down, gift, {box, first_press}, 1);
  // Puts the box through its release handling although nobody has held it.
  box.ActionUp({});
}

void App::OnStart() {
  for (const char* path : {kHomeButton, kDownButton, kUpButton, kSelectionButton}) SetUpButton(path);
}

int App::GetCurrentFloor() const {
  return m_Camera->m_CurrentFloor;
}

SceneObject& App::GetCurrentFloorObject() const {
  return m_Camera->GetCurrentFloorObject();
}

void App::EnableGame(bool turn_on) {
  m_GameRoot->SetActive(turn_on);
  Owner().GetScene().SetActive(turn_on);
}

void App::LoadMenu() {
  Log::Info("App: Load menu initiated.");
  // Leaves the decision to the current state; without one the button does nothing beyond the log
  // line.
  if (const auto state = CurrentState()) state->OnBack();
}

void App::OnBack() {
  // TogglePanel() would open a closed panel, hence the check.
  if (m_CharSelectionR->m_Opened) m_CharSelectionR->TogglePanel();
  HospitalFader::Cover([app = Handle(this)] {
    // What is still held must find its ground while that is there.
    app->m_Inputs->ForceUpAll();
    // Input goes off only after the forced releases, and before the floor is hidden, so no new
    // press can pick something up in between.
    app->m_Inputs->EnableInputs(false);
    app->GetCurrentFloorObject().SetActive(false);
    EnterState<LevelSelectState>("LevelSelectState from OnBack()");
  });
}

void App::LowerFloor() {
  Log::Info(fmt::format("Going a floor down. Current floor {}.", GetCurrentFloor()));
  RideBy(-1);
}

void App::UpperFloor() {
  Log::Info(fmt::format("Going a floor up. Current floor {}.", GetCurrentFloor()));
  RideBy(1);
}

// Expects a target between 0 and kTopFloor and doesn't clamp it; greying out the arrows is what
// keeps the player within that range.
void App::RideBy(int floors) {
  m_Camera->ElevatorSwitchFloor(GetCurrentFloor() + floors, 0);
  ReactivateButtons();
}

// On floor 0 only the way up is usable, on floor 3 only the way down, on 1 and 2 both.
void App::ReactivateButtons() {
  ShowArrow(kUpButton, GetCurrentFloor() != kTopFloor);
  ShowArrow(kDownButton, GetCurrentFloor() != 0);
}

// Each arrow is a pair of objects, the greyed one having the suffix "_Deactivated", and exactly
// one of the two is shown. Either may be absent from the scene.
void App::ShowArrow(const std::string& path, bool usable) {
  if (const auto arrow = Owner().Find(path)) arrow->SetActive(usable);
  if (const auto greyed = Owner().Find(path + "_Deactivated")) greyed->SetActive(!usable);
}

std::vector<Rect> App::CornerButtonsOnScreen() const {
  std::vector<Rect> buttons;
  const Vec2 screen(Screen::Size());
  for (const char* path : kCornerButtons) {
    const Handle<SceneObject> button = Owner().Find(path);
    // Inactive parents count too, so a button is still measured while its panel is hidden. One
    // that is missing or has no canvas is left out, so the result can be shorter than
    // kCornerButtons.
    const Handle<Canvas> canvas = button ? button->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    if (!canvas) continue;
    Rect drawn = BoundsUnder(button->LocalToWorld(), button->GetComponent<RectTransform>()->GetRect());
    // A docked button may be anywhere along its slide; adding the remaining way gives the place
    // where it comes to rest.
    if (const auto dock =
            button->GetComponentInParent<services::GuiImageBasedAnchoredPositionDock>(Inactive::Include))
      drawn.x += dock->ToShown().x, drawn.y += dock->ToShown().y;
    const float z = button->Position().z;
    // Dividing pixels by the screen's size gives fractions: on a screen 2000 wide, a corner at x =
    // 500 becomes 0.25.
    buttons.push_back(Rect::FromCorners(canvas->WorldToScreen(WithZ(drawn.Min(), z)) / screen,
                                        canvas->WorldToScreen(WithZ(drawn.Max(), z)) / screen));
  }
  return buttons;
}

void App::SetUpButton(std::string_view path) {
  // A scene without this button is fine: nothing is connected.
  const Handle<SceneObject> button = Owner().Find(path);
  if (!button) return;
  EventTrigger& trigger = *button->GetComponent<EventTrigger>();
  trigger.on_pointer_down.Add([button] {
    PlaySound(PickSoundType::Plastic);
    ScaleUp(*button, kPressedButtonScale);
  });
  trigger.on_pointer_up.Add([button] { ScaleUp(*button, 1); });
}

// The button must carry a TweenScale. Pressing aims it at 1.2 and releasing at 1.
void App::ScaleUp(SceneObject& button, float target) {
  button.GetComponent<TweenScale>()->PlayTo(Vec3(target));
}

}  // namespace game
