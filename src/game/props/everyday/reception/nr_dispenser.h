#pragma once

#include "engine/render/sprite.h"
#include "game/world/objects/interactable_object.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

/// The queue's ticket machine. A tap shows the next number and pushes out a ticket, which must be taken
/// before it gives another.
class NrDispenser : public InteractableObject {
 public:
  DECLARE_TYPE(NrDispenser, InteractableObject);

  void OnStart() override;
  void ActionClick(Vec3 pointer) override;

  int m_nr = 0;  ///< The last number given.
  Handle<SceneObject> m_Single;
  Handle<SceneObject> m_Dual1, m_Dual2;  ///< Tens and units. Their parent is shown in place of `m_Single`.
  std::vector<SpritePtr> m_NrSprites;

 private:
  void ChangeNumber();
  void ShowDigits() const;
  void PushOutTicket();
  void OnTicketTaken();
  void ToPlay();

  Handle<SpriteRenderer> m_Play;  ///< The ready sign.
  Handle<WorldText> m_Text;
  Handle<SceneObject> m_TicketReference, m_LastTicket;
  bool m_Playing = false;
};

}  // namespace game
