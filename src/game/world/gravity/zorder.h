#pragma once

#include "game/world/main_component.h"
#include "game/world/objects/z_layer.h"

namespace game {

class CameraControll;

/// Keeps a point inside a floor and gives it a depth. Unlike an `OrderedObject`'s, that depth grows to the
/// right.
class Zorder : public MainComponent {
 public:
  DECLARE_TYPE(Zorder, MainComponent);

  void Init() override;
  /// An index out of range gives the nearest floor's rectangle.
  Rect GetCorners(int floor) const;
  Vec3 GetOrderedPosition(Vec3 point, ZLayer layer, int floor) const;

 private:
  Handle<CameraControll> m_CameraControll;
};

}  // namespace game
