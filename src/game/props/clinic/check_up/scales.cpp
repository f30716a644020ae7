/*
 * Sends the weight of a finger, a person or a baby to the shared display and plays the load tween,
 * at once for finger and baby, but for a person only when the display runs the callback.
 */
#include "game/props/clinic/check_up/scales.h"

namespace game {

DEFINE_TYPE(ScalesInteraction) {}

void ScalesInteraction::OnStart() {
  Base::OnStart();
  m_OtherCs = Owner().GetComponentsInChildren<SnapperHolder>();
}

void ScalesInteraction::ActionDown(Vec3 pointer) {
  Base::ActionDown(pointer);
  Weigh(Random::Range(1, 5));
}

void ScalesInteraction::ActionUp(Vec3 pointer) {
  Base::ActionUp(pointer);
  Weigh(0);
}

void ScalesInteraction::Weigh(int weight) {
  // Asked at the release too: if somebody was put on the scale during the press, their count must
  // not be sent back to 0.
  if (IsOtherwiseLoaded()) return;
  m_Text->CountTo(static_cast<float>(weight));
  ShowLoad(weight > 0);
}

DEFINE_TYPE(ScalesCharSnapperHolder) {}

void ScalesCharSnapperHolder::Weigh(float weight) {
  constexpr float kLeastLoad = 0.1f;
  // A weight from the default range of 50 to 80 plays the tween forwards, and the 0 of a release
  // plays it back.
  m_Text->CountTo(weight, {this, [this, weight] { ShowLoad(weight >= kLeastLoad); }});
}

DEFINE_TYPE(ScalesSnapperHolder) {}

void ScalesSnapperHolder::Weigh(float weight) {
  m_Text->CountTo(weight);
  ShowLoad(weight > 0);
}

}  // namespace game
