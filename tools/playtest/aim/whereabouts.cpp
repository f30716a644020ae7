/*
 * Records where a thing is held, worn or lying, and later brings it back there through the game's
 * own calls. The constructor only reads, so it has to run before the thing is moved. `PutBack`
 * first undoes the present hold, then tries the old holder, the old wearer and the old spot, in
 * that order.
 */
#include "tools/playtest/aim/whereabouts.h"

#include "game/world/characters/character_trigger.h"
#include "game/world/holders/snapper_holder.h"
#include "game/world/mounts/mount_refactor.h"
#include "game/world/objects/gravity_object.h"
#include "tools/playtest/aim/places.h"

namespace playtest {
namespace {

using namespace game;

// A snapper's parent alone is not proof: `HasTaken` must confirm that the holder has the thing
// too.
Handle<SnapperHolder> HolderOf(const SceneObject& thing) {
  const auto snapper = thing.GetComponent<Snapper>();
  return snapper && snapper->m_Parent && HasTaken(snapper->m_Parent->Owner(), thing) ? snapper->m_Parent
                                                                                     : nullptr;
}

Handle<CharacterTrigger> WearerOf(const SceneObject& thing) {
  const auto mount = thing.GetComponent<MountRefactor>();
  return mount && mount->m_IsMounted ? mount->worn_on : nullptr;
}

}  // namespace

Whereabouts::Whereabouts(SceneObject& thing)
    : thing_(thing),
      parent_(thing.Parent()),
      holder_(HolderOf(thing)),
      wearer_(WearerOf(thing)),
      position_(thing.Position()),
      floor_(FloorOf(thing)) {}

void Whereabouts::PutBack() const {
  if (!thing_) return;
  SceneObject& thing = *thing_;
  if (const Handle<SnapperHolder> holder = HolderOf(thing)) {
    // Still in its first holder: releasing and snapping it again would only disturb it.
    if (holder == holder_) return;
    holder->GiveUp(*thing.GetComponent<Snapper>());
  }
  if (const Handle<CharacterTrigger> wearer = WearerOf(thing)) {
    if (wearer == wearer_) return;
    wearer->ReleaseObject(thing.GetComponent<MountRefactor>(), true);
  }
  const auto snapper = thing.GetComponent<Snapper>();
  // If something else has filled the old holder meanwhile, the thing goes on to the next choice
  // instead of being forced in.
  if (holder_ && snapper && !holder_->m_HoldingObject) return holder_->SimulateSnap(*snapper);
  const auto mount = thing.GetComponent<MountRefactor>();
  if (wearer_ && mount) return wearer_->PutOn(*mount);
  if (parent_) thing.SetParent(parent_);
  // Set after the parent, so that the change of parent cannot shift the thing from its old spot.
  thing.SetPosition(position_);
  if (const auto ordered = thing.GetComponent<OrderedObject>()) ordered->SetFloorOfAll(floor_);
  if (const auto gravity = thing.GetComponent<GravityObject>()) gravity->EnableGravity(true);
}

}  // namespace playtest
