/*
 * Attributes the triangles of a composed frame to the objects that drew them. While a frame is
 * composed, the draw lists report through the witness, and just the address of each matrix and the
 * index count at that moment are noted. Runs then looks those addresses up among the active
 * objects, so it has to be called while those objects and their matrices are still in place.
 */
#include "tools/playtest/game/drawers.h"

#include "engine/scene/scenes.h"

namespace playtest {
namespace {

void VisitActive(const SceneObject& object, const auto& visit) {
  if (!object.IsActiveInHierarchy()) return;
  visit(object);
  for (int i = 0; i < object.ChildCount(); ++i) VisitActive(object.Child(i), visit);
}

}  // namespace

Drawers::Drawers() {
  DrawList::witness = this;
}

Drawers::~Drawers() {
  DrawList::witness = nullptr;
}

void Drawers::Cleared(const DrawList& list) {
  list_ = &list;
  entries_.clear();
}

void Drawers::Entered(const DrawList& list, const Mat4* local_to_world) {
  if (&list == list_) entries_.push_back({local_to_world, list.Indices().size()});
}

void Drawers::MapMatrices() {
  owners_.clear();
  for (const Handle<SceneObject>& root : Scenes::AllRoots()) {
    VisitActive(*root, [&](const SceneObject& object) { owners_[&object.LocalToWorld()] = &object; });
  }
}

std::span<const Drawers::Run> Drawers::Runs() {
  MapMatrices();
  runs_.assign(1, {ObjectId(), 0});
  for (const Entry& entry : entries_) {
    const auto owner = entry.local_to_world ? owners_.find(entry.local_to_world) : owners_.end();
    if (entry.local_to_world && owner == owners_.end()) continue;
    const ObjectId drawer = owner == owners_.end() ? ObjectId() : owner->second->Id();
    if (drawer.serial != 0 && !paths_.contains(drawer.serial)) paths_[drawer.serial] = owner->second->Path();
    // A run that would hold no triangles goes first, and a drawer equal to the last one adds no
    // run: A at 0, a passing matrix at 6, A at 12 and null at 18 give just A from 0 and the
    // painter from 18.
    if (runs_.back().first_index == entry.first_index) runs_.pop_back();
    if (runs_.empty() || runs_.back().drawer != drawer) runs_.push_back({drawer, entry.first_index});
  }
  return runs_;
}

const std::string& Drawers::PathOf(ObjectId drawer) const {
  static const std::string kPainter = "(cameras' backgrounds)";
  const auto path = paths_.find(drawer.serial);
  return path == paths_.end() ? kPainter : path->second;
}

}  // namespace playtest
