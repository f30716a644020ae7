#pragma once

// What food is served on.

#include "game/world/holders/snapper_holder.h"
#include "game/world/objects/gravity_object.h"

namespace game {

/// Carries the small things that are laid on it. It needs a ground collider for them to land on.
class Plate : public GravityObject {
 public:
  DECLARE_TYPE(Plate, GravityObject);

  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  bool CanFitInOnPlate(const GravityObject& g) const;
  void OnHitGround(Handle<GravityObject> g);

  float m_MaxWidth = 0.55f;
  bool m_CheckHeight = false;  ///< The limit is one of height instead.

 private:
  /// Those that have yet to land. The plate watches them, which leaves their own landing callbacks alone.
  std::vector<Handle<GravityObject>> arriving_;
};

/// A bowl that shows the topping last dropped on it, as one of its children.
class Rice : public Component {
 public:
  DECLARE_TYPE(Rice, Component);

  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// If the name of `g` contains `triggerName`, letting it go here shows the child `objectName`.
  void ActivateObject(GravityObject& g, std::string_view triggerName, std::string objectName);
};

/// A holder that keeps its potato for good.
class PotatoSnapper : public SnapperHolder {
 public:
  DECLARE_TYPE(PotatoSnapper, SnapperHolder);

  void OnSnapped(Snapper& thing) override;
};

}  // namespace game
