#pragma once

#include "game/game.h"
#include "game/world/gifts/xmas_gifts_event.h"
#include "library/functional/option.h"
#include "library/util/instance_behaviour.h"
#include "services/remote_config/config_value.h"

namespace game {

class BubblesController;
class CameraControll;
class CharRepositioning;
class CharSelectionRefactor;
class ClothesManager;
class GravityManager;
class InputProcess;
class Particles;
class Zorder;

/// The root of the scene "Game": it sets up the world's services, leads to them, and works the buttons on the
/// screen.
class App : public InstanceBehaviour<App> {
 public:
  DECLARE_TYPE(App, InstanceBehaviour);

  int GetCurrentFloor() const;
  SceneObject& GetCurrentFloorObject() const;

  void LowerFloor();
  void UpperFloor();
  /// Greys out the arrow that would lead out of the building.
  void ReactivateButtons();
  /// Wakes the world or puts it to sleep, with whatever lies at the top of its scene.
  void EnableGame(bool turn_on);

  /// Where the buttons in the screen's corners stand once they have slid in, greyed or not, as fractions of
  /// the screen from its lower left corner.
  std::vector<Rect> CornerButtonsOnScreen() const;

  /// The home button.
  void LoadMenu();
  /// Fades over to the choice of a floor.
  void OnBack();

  /// The Christmas event, while remote configuration has it on.
  /// "xmas" switches the Christmas gifts on.
  static inline const services::RemoteConfigKey SPECIAL_EVENT_KEY{"SpecialEvent"};

  const Option<std::shared_ptr<XmasGiftsEvent::Init>>& xmasInit() const { return xmas_init_; }

  void OnCreate() override;
  void OnStart() override;

  Handle<Zorder> m_Zorder;
  Handle<CameraControll> m_Camera;
  Handle<InputProcess> m_Inputs;
  Handle<GravityManager> m_Gravity;
  Handle<Particles> m_Particles;
  Handle<ClothesManager> m_Clothes;
  Handle<BubblesController> m_BubblesController;
  Handle<CharRepositioning> m_CharRepositioning;
  Handle<CharSelectionRefactor> m_CharSelectionR;
  Handle<SceneObject> m_GameRoot;

 private:
  void InitXmasEvent();
  static void OnGiftSpawned(SceneObject& gift, Vec3 position, int floor);
  void RideBy(int floors);
  void ShowArrow(const std::string& path, bool usable);
  /// Makes a button swell while it is pressed.
  void SetUpButton(std::string_view path);
  static void ScaleUp(SceneObject& button, float target);

  Handle<XmasGiftsEvent> _xmasGiftsEvent;
  Option<std::shared_ptr<XmasGiftsEvent::Init>> xmas_init_;
};

}  // namespace game
