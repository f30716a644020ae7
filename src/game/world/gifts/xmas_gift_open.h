#pragma once

#include "game/world/objects/interactable_object.h"

namespace game {

/// A gift box, which swells at a tap and bursts into what it holds.
class XmasGiftOpen : public InteractableObject {
 public:
  DECLARE_TYPE(XmasGiftOpen, InteractableObject);

  void ActionClick(Vec3 pointer) override;
  bool CanClick() override;

  std::vector<Handle<SceneObject>> gifts;  ///< Inactive children.

 private:
  void GrowDone();
};

}  // namespace game
