/*
 * Scales the button's first child to 0.8 on press and back to 1 on release. OnStart adds both
 * listeners, and each is kept with its event type, because OnDestroyed needs the pair to remove
 * it.
 */
#include "services/gui_elements/gui_scale_button.h"

#include "library/util/tween_adaptive.h"

namespace services {

DEFINE_TYPE(GuiScaleButton) {}

void GuiScaleButton::OnStart() {
  Base::OnStart();
  trigger_ = GetComponent<EventTrigger>();
  ScaleOn(EventTriggerType::PointerDown, 0.8f);
  ScaleOn(EventTriggerType::PointerUp, 1);
}

void GuiScaleButton::ScaleOn(EventTriggerType type, float scale) {
  const auto start = [this, scale] {
    TweenAdaptive::Begin(Owner().Child(0)).New<LocalScaleTA>().Set(Vec3(scale), 0.1f).Next().Go();
  };
  m_Triggers.emplace_back(type, trigger_->On(type).Add(this, start));
}

void GuiScaleButton::OnDestroyed() {
  for (const auto& [type, listener] : std::exchange(m_Triggers, {})) {
    if (trigger_) trigger_->On(type).Remove(listener);
  }
}

}  // namespace services
