#pragma once

// The microscope and its slides.

#include "game/world/holders/snapper_holder.h"
#include "game/world/objects/gravity_object.h"

namespace game {

class ObjectInstanceCreator;

/// A slide. A red liquid leaves a drop on it, and a thing named "Wool" wipes that away.
class MicroPlate : public GravityObject {
 public:
  DECLARE_TYPE(MicroPlate, GravityObject);

  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void ActivateDrop();
  /// `g` is the wool, which turns pink.
  void DestroyDrop(SceneObject& g);
  bool HasDrop() const { return m_Drop->IsActiveSelf(); }

  Handle<SceneObject> m_Drop;

 private:
  void ShowDrop(bool shown);

  Handle<ObjectInstanceCreator> m_InstanceCreator;
  Handle<Collider> m_col;  ///< The container that touches it.
};

/// Holds a slide, and shows what lives in its drop.
class MicroScope : public SnapperHolder {
 public:
  DECLARE_TYPE(MicroScope, SnapperHolder);

  void OnReleased(Snapper& thing) override;

  Handle<SceneObject> m_Monitor;  ///< The picture of the sample.

 private:
  void PlayEffect() override;
};

}  // namespace game
