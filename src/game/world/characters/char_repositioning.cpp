/*
 * Spreads people in depth, either the whole row on the current floor or a single character against
 * all those registered. The row is rebuilt for every pass, so changes of floor or seat count at
 * once.
 */
#include "game/world/characters/char_repositioning.h"

#include "engine/math/random.h"
#include "game/world/app.h"
#include "game/world/characters/character.h"

namespace game {
namespace {

constexpr float kLeastGap = 0.12f;
constexpr float kStepForward = 0.07f;

float DepthOf(const Handle<Character>& character) {
  return character->Position().z;
}

bool AreTooClose(Handle<Character> a, Handle<Character> b) {
  return std::abs(DepthOf(a) - DepthOf(b)) < kLeastGap;
}

}  // namespace

DEFINE_TYPE(CharRepositioning) {}

void CharRepositioning::RegisterCharacter(Character& character) {
  m_Characters.push_back(character);
}

void CharRepositioning::AddSortingCharacters() {
  const int floor = App::Instance()->GetCurrentFloor();
  m_SortingCharacterList = m_Characters;
  std::erase_if(m_SortingCharacterList, [floor](const Handle<Character>& character) {
    return !character || character->m_Floor() != floor || character->m_InGUI || character->Seat();
  });
  // From the greatest z down, so that neighbours in the list are neighbours in depth.
  std::ranges::stable_sort(m_SortingCharacterList, std::greater(), DepthOf);
}

void CharRepositioning::RepositionCharacters() {
  AddSortingCharacters();
  const auto& row = m_SortingCharacterList;
  // Written as i + 1 because size() - 1 would wrap around for an empty row.
  for (size_t i = 0; i + 1 < row.size(); ++i) {
    if (!AreTooClose(row[i], row[i + 1])) continue;
    // The nearer of the two steps forward: depths 1 and 0.92 become 1 and 0.85. That may crowd the
    // next one, hence the new scan.
    row[i + 1]->SetPosition(row[i + 1]->Position() - Vec3(0, 0, kStepForward));
    i = 0;  // On with the second pair.
  }
}

void CharRepositioning::RepositionCharacters(Character& character) const {
  for (const Handle<Character>& other : m_Characters) {
    if (other && AreTooClose(other, character))
      character.SetPosition(character.Position() + Vec3(0, 0, 0.125f + Random::Range(0.f, 0.1f)));
  }
}

}  // namespace game
