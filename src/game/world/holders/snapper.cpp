/*
 * Tells which holder really has a thing, and passes a release on to that holder.
 */
#include "game/world/holders/snapper.h"

#include "game/world/holders/snapper_holder.h"

namespace game {

DEFINE_TYPE(Snapper) {
  FIELD(m_Parent);
  FIELD(m_Offset);
}

void Snapper::LetGoOf(SceneObject& thing) {
  if (const Handle<SnapperHolder> holder = Holder(); &thing == &Owner() && holder) holder->GiveUp(*this);
}

Handle<SnapperHolder> Snapper::Holder() const {
  // The holder must be occupied and name this thing in return, since `m_Parent` may be a seat that
  // was left.
  return m_Parent && m_Parent->m_HoldingObject && m_Parent->m_SnapObject == this ? m_Parent : nullptr;
}

DEFINE_TYPE(FlagSnapper) {}

void FlagSnapper::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Owner().SetParent(FloorObject(m_Floor()));
}

}  // namespace game
