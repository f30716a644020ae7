#pragma once

#include <map>
#include <set>

#include "tools/bake/step.h"

namespace bake {

/// The content folders whose documents name sprites.
inline const std::vector<std::string> kSpriteUsers = {"scenes", "templates", "animation", "materials"};

/// Where the documents show the sprites, and what is on view together.
struct SpritePlaces {
  std::map<std::string, std::string> of_sprite;
  /// The places whose pages each screen holds at once: a floor, the places of the sprites that it shows
  /// and its scene; a scene without floors, such as the menu's, the same and the sprites of no place, which
  /// its title and dialogs draw.
  std::vector<std::set<std::string>> held_together;
};

/// Learns from the documents (paths such as "templates/things/apple.yaml") where each sprite is shown. A
/// place is a scene, or a floor within one: a template whose root has a `Floor`, itself or through the
/// templates it is laid over. A sprite that one place alone names, itself or through the documents that it
/// names, belongs to that place ("scenes/Intro", "templates/floors/floor0"); one that several places of one
/// scene name belongs to the scene. One that several scenes name, or a template docked at the screen's edge
/// (a root component in the dock group "Dock"), which the app adds over its screens, is shared by all
/// (`Atlas::kSharedGroup`); one that nothing names, such as a dialog's, belongs to no place (""). Returns
/// the place of each of `sprites`, and the places that each screen holds together.
SpritePlaces PlaceSprites(std::span<const File> documents, const std::set<std::string>& sprites);

}  // namespace bake
