#pragma once

#include "game/world/objects/custody.h"
#include "game/world/objects/gravity_object.h"

namespace game {

/// A thing that stacks on others of its kind, each on the child "SnapPoint" of the one below.
class PlaceSameObjetOnAnother : public GravityObject, public IKeeper {
 public:
  DECLARE_TYPE(PlaceSameObjetOnAnother, GravityObject);

  void OnStart() override;
  void ActionUp(Vec3 pointer) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void LetGoOf(SceneObject& thing) override;

  /// Does nothing unless it touches `target`, and nothing else is on top of that.
  void SnapToObject(PlaceSameObjetOnAnother& target);
  /// Whether two names differ in their digits only.
  static bool AreStringsEquals(std::string a, std::string b);

  Handle<PlaceSameObjetOnAnother> m_SnappedTop, m_SnappedBelow;

 private:
  bool HasRoomFor(const PlaceSameObjetOnAnother& other) const;
  bool CanStackOn(Handle<PlaceSameObjetOnAnother> target) const;
  void StackOnAnyTouched();

  Handle<SceneObject> m_SnapPoint;
  std::vector<Handle<PlaceSameObjetOnAnother>> m_InTrigger;  ///< The accepted contacts that still last.
};

}  // namespace game
