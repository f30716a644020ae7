/*
 * Drops gifts from one shuffled stack that is shared by the floors. Visit claims a floor, waits,
 * and then runs one of two ways of dropping: in front of the camera or at the floor's markers.
 * With eight templates, a first drop in view takes 3, the next two floors 2 each and a fourth the
 * last one.
 */
#include "game/world/gifts/xmas_gifts_event.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/world/camera/floor.h"
#include "library/util/general/misc.h"

namespace game {
namespace {

/// As long as the camera takes for a ride.
constexpr float kDropDelay = 1;

/// Takes the last one off, if there is one.
Handle<SceneObject> Pop(std::vector<Handle<SceneObject>>& stack) {
  // The null handle tells the callers that the supply has run out.
  if (stack.empty()) return nullptr;
  const Handle<SceneObject> top = stack.back();
  stack.pop_back();
  return top;
}

}  // namespace

DEFINE_TYPE(XmasGiftsEvent) {
  FIELD(_giftCameraPositionsParent);
  FIELD(_giftCameraPositions);
  FIELD(_gifts);
}

XmasGiftsEvent::Init::Init(XmasGiftsEvent& backing, Camera& main_camera,
                           const std::vector<Handle<Floor>>& floors, OnGiftSpawn on_gift_spawn)
    : backing(backing),
      mainCamera(main_camera),
      onGiftSpawn(std::move(on_gift_spawn)),
      giftStack(Misc::Shuffle(backing._gifts)) {
  // Keeps the order of the given floors, because a floor's number is its index here.
  for (const Handle<Floor>& floor : floors) spawnStates.push_back({floor});
}

void XmasGiftsEvent::Init::Visit(int floor, void (Init::*drop)(int)) {
  if (floor < 0 || floor >= std::ssize(spawnStates)) return;
  // The floor is claimed before the delay, so a second visit within that second drops nothing
  // more. The callback gives the claim back if the floor is asleep by then.
  if (std::exchange(spawnStates[floor].state, LevelSpawnState::Spawned) != LevelSpawnState::Pending) return;
  const auto drop_if_there = [this, drop, floor] {
    Level& level = spawnStates[floor];
    if (level.floor->Owner().IsActiveInHierarchy()) return (this->*drop)(floor);
    // The child has left already, and a sleeping floor has no ground: its gifts wait for the next visit.
    level.state = LevelSpawnState::Pending;
  };
  backing->Invoke(drop_if_there, kDropDelay);
}

void XmasGiftsEvent::Init::DropInView(int floor) {
  // The markers have to hang on the camera before their positions are read below, so that they
  // follow where it is now.
  backing->_giftCameraPositionsParent->SetParent(mainCamera->Owner());
  backing->_giftCameraPositionsParent->SetLocalPosition({});
  for (unsigned i = 0; i < GIFTS_DROPPED_ON_INITIAL_FLOOR; ++i) {
    const Handle<SceneObject> gift = Pop(giftStack);
    if (!gift) return;
    // Each gift picks anew, so two may appear at the same place.
    const Vec3 position = Random::Pick(backing->_giftCameraPositions)->Position();
    InstantiateGift(*gift, position, spawnStates[floor].floor->Owner(), floor);
  }
}

void XmasGiftsEvent::Init::DropAtMarkers(int floor) {
  // Shuffled and then popped, so one visit uses no entry twice: of five markers, two random ones
  // get a gift.
  std::vector<Handle<SceneObject>> markers = Misc::Shuffle(spawnStates[floor].floor->xmasGiftsPositions());
  for (unsigned i = 0; i < GIFTS_DROPPED_PER_FLOOR; ++i) {
    const Handle<SceneObject> gift = Pop(giftStack);
    if (!gift) return;
    if (const auto marker = Pop(markers)) InstantiateGift(*gift, marker->Position(), marker->Parent(), floor);
  }
}

void XmasGiftsEvent::Init::InstantiateGift(const SceneObject& gift, Vec3 position, Handle<SceneObject> parent,
                                           int floor) {
  onGiftSpawn(*Instantiate(gift, position, {}, parent), position, floor);
}

}  // namespace game
