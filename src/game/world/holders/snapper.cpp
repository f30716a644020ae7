#include "game/world/holders/snapper.h"

#include "game/world/holders/snapper_holder.h"

namespace game {

DEFINE_TYPE(Snapper) {
  FIELD(m_Parent);
  FIELD(m_Offset);
}

void Snapper::LetGoOf(SceneObject& thing) {
  if (&thing == &Owner() && m_Parent) m_Parent->GiveUp(*this);
}

DEFINE_TYPE(FlagSnapper) {}

void FlagSnapper::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Owner().SetParent(FloorObject(m_Floor()));
}

}  // namespace game
