#pragma once

#include "game/world/main_component.h"

namespace game {

class Character;

/// Keeps standing characters apart in depth, so that their limbs do not interleave.
class CharRepositioning : public MainComponent {
 public:
  DECLARE_TYPE(CharRepositioning, MainComponent);

  void RegisterCharacter(Character& character);
  /// Spreads those of the current floor.
  void RepositionCharacters();
  /// Steps one back, once for each character at its depth.
  void RepositionCharacters(Character& character) const;

 private:
  void AddSortingCharacters();

  std::vector<Handle<Character>> m_Characters;
  std::vector<Handle<Character>> m_SortingCharacterList;  ///< Furthest first.
};

}  // namespace game
