#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/art/packing.h"
#include "tools/bake/step.h"

namespace bake {

/// The content folders whose documents name sprites.
inline const std::vector<std::string> kSpriteUsers = {"scenes", "templates", "animation", "materials"};

/// Where a sprite is baked: on the pages of its place, and a copy on those of each of `copies`.
struct SpritePlace {
  std::string place;
  std::vector<std::string> copies;
};

/// Where the documents show the sprites, and what is on view together.
struct SpritePlaces {
  std::map<std::string, SpritePlace> of_sprite;
  /// The places whose pages each screen holds at once: a floor, the places of the sprites that it shows
  /// (its own for those that it has copies of) and its scene; a scene without floors, such as the menu's, the
  /// same and the sprites of no place, which its title and dialogs draw.
  std::vector<std::set<std::string>> held_together;
};

/// What one floor's copies of shared sprites may cover, in pixels: an eighth of the largest page, where
/// holding the shared pages costs at least one whole page.
inline constexpr int64_t kMostCopiedPixels = int64_t{kLargestPage} * kLargestPage / 8;

/// Learns from the documents (paths such as "templates/things/apple.yaml") where each sprite is shown. A
/// place is a scene, or a floor within one: a template whose root has a `Floor`, itself or through the
/// templates it is laid over. A sprite that one place alone names, itself or through the documents that it
/// names, belongs to that place ("scenes/Intro", "templates/floors/floor0"); one that several places of one
/// scene name belongs to the scene. One that several scenes name, or a template docked at the screen's edge
/// (a root component in the dock group "Dock"), which the app adds over its screens, is shared by all
/// (`Atlas::kSharedGroup`); one that nothing names, such as a dialog's, belongs to no place (""). Returns
/// the place of each of `sprites`, which are given with the size of their cells, and the places that each
/// screen holds together.
///
/// A floor that shows shared sprites also gets copies of them on its own pages, so that it holds no shared
/// page at all, where that costs little: if no other place of its scene shows any of them (what the scene
/// shows, and carries from floor to floor, draws the shared ones), and their cells together take no more than
/// `kMostCopiedPixels`. Floor 0's street shows the menu's town, tree and bush so.
SpritePlaces PlaceSprites(std::span<const File> documents,
                          const std::map<std::string, engine::Vec2i>& sprites);

}  // namespace bake
