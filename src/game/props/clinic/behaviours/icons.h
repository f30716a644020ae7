#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

/// Coloured marks by which whoever builds a prop tells its corner and anchor objects apart. The app draws no
/// marks, so in it setting or removing one changes nothing, and says nothing.
class IconManager {
 public:
  using Picture = std::shared_ptr<const Texture>;

  enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
  enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
  };

  static void SetIcon(SceneObject& object, LabelIcon icon);
  static void SetIcon(SceneObject& object, Icon icon);
  static void SetIcon(SceneObject& object, Picture picture);
  static void RemoveIcon(SceneObject& object);

  /// The `count` marks named `base` with the numbers from `start` and then `postfix`. The app has none of
  /// them, so each is empty.
  static std::vector<Picture> GetTextures(std::string_view base, std::string_view postfix, int start,
                                          int count);
};

}  // namespace game
