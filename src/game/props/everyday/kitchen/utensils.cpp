/*
 * Drives utensils that give off particles while they are held. Utensil turns the stream off at the
 * start and on release, while TeaPot and Tomato tilt and turn it on when pressed, then level out
 * when let go. TeaPot also fills a cup for as long as it is held.
 */
#include "game/props/everyday/kitchen/utensils.h"

#include "game/props/clinic/liquids/glasses.h"
#include "game/props/everyday/kitchen/flow.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {

DEFINE_TYPE(Utensil) {}

void Utensil::OnStart() {
  Base::OnStart();
  m_Particles = ParticlesAt(Owner(), "Particle");
  m_Particles->emission = false;
}

void Utensil::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  m_Particles->emission = false;
}

void Utensil::TiltTo(float degrees) {
  TweenRotation::Begin(Owner(), 0.2f, Vec3(0, 0, degrees));
}

DEFINE_TYPE(TeaPot) {
  FIELD(m_Color);
  FIELD(m_MaskWater);
}

void TeaPot::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  TiltTo(36);
  m_Particles->emission = true;
}

void TeaPot::ActionStay(Vec3 pointer) {
  Base::ActionStay(pointer);
  // Looked up anew on each call, so the water follows whichever cup is under the spout at that
  // moment.
  const Handle<SceneObject> below = ObjectUnder(*m_Particles, m_MaskWater);
  const Handle<FillableWater> cup = below ? below->GetComponent<FillableWater>() : nullptr;
  if (!cup) return;
  cup->SetColor(m_Color);
  cup->SetWaterLevel(Time::Delta());
}

void TeaPot::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  TiltTo(0);
}

DEFINE_TYPE(Tomato) {
  FIELD(m_Angle);
}

void Tomato::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  TiltTo(m_Angle);
  m_Particles->emission = true;
}

void Tomato::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  TiltTo(0);
}

DEFINE_TYPE(RollingPin) {}

}  // namespace game
