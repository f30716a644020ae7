/*
 * Gives out numbered tickets one at a time. A click sets m_Playing, advances the number, shows it
 * and slides out a copy of the ticket, which m_LastTicket holds until it is taken. Taking it calls
 * OnTicketTaken, and a second later ToPlay clears m_Playing so that the next click counts.
 */
#include "game/props/everyday/reception/nr_dispenser.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/world/objects/custody.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(NrDispenser) {
  FIELD(m_nr);
  FIELD(m_Single);
  FIELD(m_Dual1);
  FIELD(m_Dual2);
  FIELD(m_NrSprites);
  FIELD(m_Playing);
}

void NrDispenser::OnStart() {
  Base::OnStart();
  m_TicketReference = Owner().Find("NrTicket");
  m_Play = Owner().Find("NrDispencer_Play")->GetComponent<SpriteRenderer>();
  m_Text = Owner().Find("Text")->GetComponent<WorldText>();
}

void NrDispenser::ActionClick(Vec3) {
  if (std::exchange(m_Playing, true)) return;
  GetComponent<AudioSource>()->Play();
  m_Play->SetEnabled(false);
  ChangeNumber();
  ShowDigits();
  PushOutTicket();
}

void NrDispenser::ChangeNumber() {
  constexpr int kLastNumber = 99;
  // Counts from 1 to 99 and starts over: 0 gives 1, 98 gives 99, and 99 % 99 + 1 gives 1.
  m_nr = m_nr % kLastNumber + 1;
  // Two narrow ones would run together.
  m_Text->SetText(m_nr == 11 ? "1 1" : std::to_string(m_nr));
}

void NrDispenser::ShowDigits() const {
  const auto show = [this](SceneObject& place, int digit) {
    place.GetComponent<SpriteRenderer>()->SetSprite(m_NrSprites.at(digit));
  };
  const bool has_tens = m_nr > 9;
  m_Single->SetActive(!has_tens);
  m_Dual1->Parent()->SetActive(has_tens);
  // For 42 the pair shows 4 and 2. For 7 the tens place gets a 0 that stays hidden with its
  // parent, and the 7 goes to m_Single.
  show(*m_Dual1, m_nr / 10);
  show(has_tens ? *m_Dual2 : *m_Single, m_nr % 10);
}

void NrDispenser::PushOutTicket() {
  // Its own floor, not the one on view: the tap may be the release that a ride forces.
  SceneObject& floor = FloorObject(m_Floor());
  m_LastTicket = Instantiate(*m_TicketReference, Owner());
  m_LastTicket->SetParent(floor);
  // The slide is authored within the machine, so that the machine can stand anywhere.
  TweenLocalPosition& slide = *m_LastTicket->GetComponent<TweenLocalPosition>();
  // The ticket now hangs from the floor, so both ends of its local slide are restated in the
  // floor's space before it is shown.
  for (Vec3* end : {&slide.from, &slide.to}) *end = floor.InverseTransformPoint(Owner().TransformPoint(*end));
  m_LastTicket->SetActive(true);
  m_LastTicket->GetComponent<InteractableObject>()->AddEvent(ActionType::Down, m_LastTicket,
                                                             {this, &NrDispenser::OnTicketTaken}, 1);
}

void NrDispenser::OnTicketTaken() {
  Invoke([this] { ToPlay(); }, 1);
  const Handle<SceneObject> ticket = std::exchange(m_LastTicket, nullptr);
  ticket->GetComponent<InteractableObject>()->RemoveEvent(ActionType::Down, ticket);
  // Removed at once, because a slide that is still running would go on moving the ticket after it
  // has been picked up.
  DestroyImmediate(ticket->GetComponent<TweenLocalPosition>());
  Unpin(*ticket);
}

void NrDispenser::ToPlay() {
  m_Text->SetText("");
  m_Play->SetEnabled(true);
  m_Playing = false;
}

}  // namespace game
