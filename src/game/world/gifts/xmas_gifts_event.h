#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

class Floor;

/// What the Christmas event drops, and where the first gifts appear.
class XmasGiftsEvent : public Component {
 public:
  DECLARE_TYPE(XmasGiftsEvent, Component);
  static constexpr unsigned GIFTS_DROPPED_ON_INITIAL_FLOOR = 3;
  static constexpr unsigned GIFTS_DROPPED_PER_FLOOR = 2;
  class Init;

 private:
  Handle<SceneObject> _giftCameraPositionsParent;         ///< It is put on the camera.
  std::vector<Handle<SceneObject>> _giftCameraPositions;  ///< Its children; at least one.
  std::vector<Handle<SceneObject>> _gifts;                ///< Templates.
};

/// The running event. Each floor gets gifts a second after the child first comes to it, for as long as the
/// supply lasts. It must live as long as its `XmasGiftsEvent`.
class XmasGiftsEvent::Init {
 public:
  using OnGiftSpawn = std::function<void(SceneObject& gift, Vec3 position, int floor)>;

  Init(XmasGiftsEvent& backing, Camera& main_camera, const std::vector<Handle<Floor>>& floors,
       OnGiftSpawn on_gift_spawn);

  /// The child has come in from the menu: gifts fall into view.
  void SpawnInitialGifts(int initial_floor) { Visit(initial_floor, &Init::DropInView); }
  /// A ride has begun: gifts fall at that floor's places.
  void FloorChanged(int floor) { Visit(floor, &Init::DropAtMarkers); }

 private:
  enum class LevelSpawnState { Spawned, Pending };
  struct Level {
    Handle<Floor> floor;
    LevelSpawnState state = LevelSpawnState::Pending;
  };

  void Visit(int floor, void (Init::*drop)(int));
  void DropInView(int floor);
  void DropAtMarkers(int floor);
  void InstantiateGift(const SceneObject& gift, Vec3 position, Handle<SceneObject> parent, int floor);

  Handle<XmasGiftsEvent> backing;
  Handle<Camera> mainCamera;
  OnGiftSpawn onGiftSpawn;
  std::vector<Level> spawnStates;  ///< By floor.
  std::vector<Handle<SceneObject>> giftStack;
};

}  // namespace game
