/*
 * Draws random values for a sprite's colour, an animator's speed and coordinates on a patch of
 * ground. The first two are drawn once, in `OnStart`. The patch draws anew at each call and stores
 * no result.
 */
#include "game/props/clinic/behaviours/traits.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/scenery/guide_line.h"

namespace game {

DEFINE_TYPE(PriceObject) {
  FIELD(m_Price);
}

DEFINE_TYPE(RandomColor) {
  FIELD(m_Colors);
}

void RandomColor::OnStart() {
  if (!m_Colors.empty()) GetComponent<SpriteRenderer>()->color = Random::Pick(m_Colors);
}

DEFINE_TYPE(AnimatorRandomSpeed) {}

void AnimatorRandomSpeed::OnStart() {
  GetComponent<Animator>()->speed = Random::Range(0.7f, 1.3f);
}

DEFINE_TYPE(RandomGroundPosition) {
  FIELD(m_Center);
  FIELD(m_Height);
  FIELD(m_Width);
  OPERATION(OnEditorGizmos);
}

float RandomGroundPosition::GetRandomWidth() const {
  return Middle().x + Random::Range(-m_Width / 2, m_Width / 2);
}

float RandomGroundPosition::GetRandomHeight(float hitpointY) const {
  return Random::Range(Middle().y - m_Height / 2, std::min(hitpointY, Middle().y + m_Height / 2));
}

void RandomGroundPosition::OnEditorGizmos() {
  constexpr Color kOrange{1, 0.5f, 0, 1};
  for (const Vec3& arm : {Vec3(m_Width / 2, 0, 0), Vec3(0, m_Height / 2, 0)}) {
    AddGuideLine(Owner(), {Middle() - arm, Middle() + arm}, kOrange);
  }
}

}  // namespace game
